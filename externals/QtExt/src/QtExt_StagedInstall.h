#ifndef QtExt_StagedInstallH
#define QtExt_StagedInstallH

#include <functional>

#include <QString>
#include <QStringList>

namespace QtExt {

/*! Puts the files and folders a program wrote into a staging folder in their place, all of them
	or none: each replaces the entry of the same name in the target folder, and when one cannot be
	put in place, those already installed are taken back and the replaced versions restored.
	An entry is a name relative to both folders ("materials/a.m6"); no part of it is "." or "..",
	and no folder on its way may be a link: nothing is moved into or out of another folder. */
class StagedInstall {
public:
	/*! Whether relativePath (below a staging folder, parts separated by '/') is an entry its writer
		puts there; isDir: it is a folder. The mark, the journal and the replaced versions are the
		install's own and not asked about. */
	typedef std::function<bool(const QString & relativePath, bool isDir)> WritersEntries;

	/*! Whether the target at entry (a name relative to the target folder, something lies there)
		may be replaced unasked: its writer's record names it as it is now. */
	typedef std::function<bool(const QString & entry)> MayReplace;

	/*! Writes the staging folder's mark, the first thing a writer puts into the folder it stages
		in: only a folder that holds it is ever completed or removed by finishKilledInstalls().
		False with the reason in problem. */
	static bool markStagingFolder(const QString & stagingDir, QString & problem);

	/*! Moves entries (names in stagingDir) into targetDir; false with the target that could not
		be replaced in failed, targetDir then as before. The replaced versions are left below
		stagingDir and go with it. Nothing is moved when the journal cannot be written (failed
		is then targetDir, the reason in the log). */
	static bool install(const QString & stagingDir, const QStringList & entries, const QString & targetDir,
						QString & failed);

	/*! The file name of the staging folder's mark. */
	static const char * const MARK;

	/*! The journal install() writes into the staging folder before it moves anything: the entries
		to move, one a line. A staging folder that holds it was written whole. */
	static const char * const JOURNAL;

	/*! What an install killed before its end left in targetDir: the staging folders named prefix
		and six letters or digits (as QTemporaryDir names them) that no living program holds (the writer
		holds its staging folder with WholeFileWriter::Hold), that carry the mark and hold nothing but
		the entries writersEntries accepts (and the install's own files). One whose install had begun
		is completed (its entries still staged replace theirs), then every such folder goes. A folder
		of that name without the mark or with anything else in it is left as it is and told in the log;
		so is one whose install would replace a target mayReplace refuses (the user's, or changed
		since the kill), the targets then as they are. The targets put in place here; each folder
		left in *left (if given), for the user to look at. */
	static QStringList finishKilledInstalls(const QString & targetDir, const QString & prefix,
											const WritersEntries & writersEntries, const MayReplace & mayReplace,
											QStringList * left = nullptr);

	/*! Whether entry is a name install() takes: relative, without empty, "." or ".." parts. */
	static bool isPlainEntry(const QString & entry);

	/*! Called with each target install() put in place (tests stop an install there). */
	static std::function<void(const QString &)> s_afterMove;

	/*! A fresh staging folder named like a QTemporaryDir (the template's "XXXXXX" replaced by six
		letters or digits), made only where no entry is, for its owner alone where the file system
		keeps permissions; also where it keeps none (FAT through FUSE, a share that refuses chmod),
		on which a QTemporaryDir fails. Removed with everything in it when the object goes. */
	class Folder {
	public:
		explicit Folder(const QString & templatePath);
		~Folder();
		Folder(const Folder &) = delete;
		Folder & operator=(const Folder &) = delete;
		bool isValid() const { return !m_path.isEmpty(); }
		/*! Empty when it could not be made. */
		const QString & path() const { return m_path; }
		/*! Why it could not be made, in the system's words. */
		const QString & errorString() const { return m_error; }
	private:
		QString	m_path;
		QString	m_error;
	};
};

} // namespace QtExt

#endif // QtExt_StagedInstallH
