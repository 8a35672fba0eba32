#ifndef QtExt_StagedInstallH
#define QtExt_StagedInstallH

#include <functional>

#include <QString>
#include <QStringList>

namespace QtExt {

/*! Puts the files and folders a program wrote into a staging folder in their place, all of them
	or none: each replaces the entry of the same name in the target folder, and when one cannot be
	put in place, those already installed are taken back and the replaced versions restored. */
class StagedInstall {
public:
	/*! Moves entries (names in stagingDir) into targetDir; false with the target that could not
		be replaced in failed, targetDir then as before. The replaced versions are left below
		stagingDir and go with it. */
	static bool install(const QString & stagingDir, const QStringList & entries, const QString & targetDir,
						QString & failed);

	/*! The journal install() writes into the staging folder before it moves anything: the entries
		to move, one a line. A staging folder that holds it was written whole. */
	static const char * const JOURNAL;

	/*! What an install killed before its end left in targetDir: the staging folders named prefix
		and six letters or digits (as QTemporaryDir names them) that no living program holds (the writer holds its staging folder with
		WholeFileWriter::Hold). One whose install had begun is completed (its entries still staged
		replace theirs), then every such folder goes. The targets put in place here. */
	static QStringList finishKilledInstalls(const QString & targetDir, const QString & prefix);

	/*! Called with each target install() put in place (tests stop an install there). */
	static std::function<void(const QString &)> s_afterMove;
};

} // namespace QtExt

#endif // QtExt_StagedInstallH
