#ifndef RM_HygrellExportH
#define RM_HygrellExportH

#include <functional>
#include <string>
#include <vector>

#include <QMap>
#include <QString>
#include <QStringList>

#include <BVX_Path.h>

namespace RM {

class ClimateLocationData;
class Database;
class Room;

/*! Exports database entries to the file formats of the hygrothermal program Hygrell
	(construction type -> project file ".h6p", material -> material file ".m6") and a whole
	room to a project of the zone model Zonavex. Reads the database only.
*/
class HygrellExport {
public:
	/*! db must outlive the exporter. */
	explicit HygrellExport(const Database * db);

	/*! "<name>_<id>.h6p"; throws BVX::Exception for an unknown construction type. */
	BVX::Path constructionFileName(unsigned int id) const;
	/*! "<name>_<id>.m6"; throws BVX::Exception for an unknown material. */
	BVX::Path materialFileName(unsigned int id) const;

	/*! Writes the project file of a construction type into targetDir and returns its path.
		An empty fileName selects constructionFileName(); a non-empty materialsDir is written
		as placeholder "materials". The material files are not written here.
		Throws BVX::Exception for an unknown construction type or material (before anything
		is written) and when the file cannot be written. */
	BVX::Path exportConstruction(unsigned int id, const BVX::Path & targetDir, const BVX::Path & fileName,
								 const BVX::Path & materialsDir) const;

	/*! Writes the material file into targetDir and returns its path. Throws BVX::Exception for
		an unknown material and when the file cannot be written. */
	BVX::Path exportMaterial(unsigned int id, const BVX::Path & targetDir) const;

	/*! Asked with the files (paths) a zone export would replace that no earlier export wrote or
		that were changed since it wrote them; true: replace them, they are lost. */
	typedef std::function<bool(const QStringList & usersFiles)> ReplaceQuestion;

	/*! The file beside a zone export that names the files it put in place, each with its size,
		time and file number: an export replaces them without a question while they are unchanged. */
	static const char * const ZONE_EXPORT_RECORD;

	/*! Writes the zone-model project file directory/fileName with the used construction types
		in "constructions", their materials in "materials" and a copy of the climate data file in
		"climate", all of them or none (staged beside them first). location gives latitude and
		longitude. Files at those names that no earlier export wrote or that were changed since are
		replaced only when mayReplace, asked once with all of them, says so; without it they are
		kept. False when they were kept: then nothing was written. Folders named like the staging
		folders of a killed export that were left as they are (not its own, see
		QtExt::StagedInstall::finishKilledInstalls()) in *leftStagingFolders (if given).
		Throws BVX::Exception at the first failure; an earlier export then stays as it was. */
	bool exportZonavexModel(const Room & room, const BVX::Path & directory, const BVX::Path & fileName,
							const ClimateLocationData * location,
							const ReplaceQuestion & mayReplace = ReplaceQuestion(),
							QStringList * leftStagingFolders = nullptr) const;

	/*! Whether relativePath (parts separated by '/') below a staging folder of the zone export is
		what it stages there: the three sub-folders with files in them and files beside them. */
	static bool isZoneExportEntry(const QString & relativePath, bool isDir);

	/*! Text of a material file. */
	static std::string materialFileText(const std::string & encodedName, double rho, double cT, double lambda);
	/*! The name with / \ : * ? " < > | and control characters replaced by '_'. */
	static std::string safeFileName(const std::string & name);

private:
	/*! Throws BVX::Exception with every problem, one a line, when there are any. */
	static void refuseProblems(const std::vector<std::string> & problems);
	/*! "<name>_<id><suffix>" with the "en" name, else the "de" name, else fallback; the name
		cut so that the file name holds at most 255 bytes. */
	static BVX::Path exportFileName(const QMap<QString, QString> & names, const char * fallback,
									unsigned int id, const char * suffix);
	/*! Copies the room's climate data file (user directory first, then the built-in one)
		into climateDir, replacing an existing copy. */
	void copyClimateFile(const QString & climateDataPath, const BVX::Path & climateDir) const;

	const Database *	m_db;
};

} // namespace RM

#endif // RM_HygrellExportH
