#ifndef SharedUserFilesChildH
#define SharedUserFilesChildH

namespace GuiTest {

/*! A second program process for the tests of the shared user files. Started by a test as
	"caldoryne_gui_tests --shared-user-window HOME NAME", it opens a main window with HOME as
	its home folder, adds a material named NAME on the material page, writes the file
	HOME/ready-NAME and closes the window as soon as the file HOME/go exists, so that several
	such processes close within a millisecond. Exit code 0 when the close was accepted. */
class SharedUserFilesChild {
public:
	/*! The command line asks for such a process. */
	static bool requested(int argc, char ** argv);
	/*! Runs it (the application object exists); the exit code. */
	static int run(int argc, char ** argv);
};

} // namespace GuiTest

#endif // SharedUserFilesChildH
