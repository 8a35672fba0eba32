// User database files: the first byte chooses the file (materials, constructions,
// shading types, windows), the rest is its content.
#include <filesystem>

#include <QString>

#include <BVX_Exception.h>

#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	static const char * const FILES[] = { "db_materials.xml", "db_constructions.xml", "db_shadingTypes.xml", "db_windows.xml" };
	static const bool quiet = (FuzzSupport::silenceMessages(), true);
	(void)quiet;
	if (size == 0)
		return 0;
	// each input from an empty folder: the copies the reader keeps of a damaged input stay
	// otherwise, and every read reads them all
	const std::string userDir = FuzzSupport::workDir() + "/userdb";
	std::error_code error;
	std::filesystem::remove_all(userDir, error);
	std::filesystem::create_directories(userDir);
	FuzzSupport::writeInput(data + 1, size - 1, std::string("userdb/") + FILES[data[0] % 4]);

	RM::Database db;
	db.setDirectories(QString::fromStdString(FuzzSupport::workDir() + "/builtin-none"), QString::fromStdString(userDir));
	try {
		RM::UserDatabaseFiles(db).read();
	}
	catch (BVX::Exception &) {
		return 0;
	}
	// a new entry must never take an id that is 0 or taken; where the files gave the largest id
	// already, it is refused and nothing is added
	RM::Material m;
	const std::size_t before = db.m_materials.size();
	try {
		const unsigned int id = db.addMaterial(m, 0);
		FuzzSupport::require(id != 0, "new material id is not 0");
		FuzzSupport::require(db.m_materials.size() == before + 1, "the new material is added");
	}
	catch (BVX::Exception &) {
		FuzzSupport::require(db.m_materials.size() == before, "a refused new material adds nothing");
	}
	return 0;
}
