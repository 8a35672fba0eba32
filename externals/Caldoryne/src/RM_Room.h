#ifndef RM_RoomH
#define RM_RoomH

#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "RM_CoolingModel.h"
#include "RM_DIN4108_2Assessment.h"
#include "RM_HeatingModel.h"
#include "RM_MechanicalVentilationModel.h"
#include "RM_MoistureLoads.h"
#include "RM_NaturalVentilationModel.h"
#include "RM_ProjectInformation.h"
#include "RM_RoomConstruction.h"
#include "RM_ShadingControlModel.h"
#include "RM_UserLoads.h"

class QLocale;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace RM {

class Database;

/*! The simulation project: one room with its geometry, surfaces, climate file, simulation
	parameters, load and control models, DIN 4108-2 settings and project information.

	Copyable value class. The project file (".rmxml") also carries copies of the database
	items the surfaces use; reading merges them into the user database.
	Values are held in the units noted at each member (mostly SI; temperatures of the
	settings in C).
*/
class Room {
public:
	/*! End time limit in s: one year, or two for the cyclic two-year simulation. */
	static const double MaxSimulationEndTime;

	/*! Members in their default state, then setDefaults(). */
	Room();

	/*! The default project: geometry, four surfaces, heating and simulation parameters.
		The load models (except heating and occupancy), the DIN 4108-2 settings and the
		project information keep their values. */
	void setDefaults();

	/*! Room air volume in m3. */
	double volume() const { return m_area*m_height; }

	/*! Reads a whole project file and merges its embedded database into db, but only when
		the whole file was read without error. Throws BVX::Exception for invalid values;
		a wrong root element or malformed XML is left in the reader's error state.
		Items added as copies are named with sourceName and listed in *copies
		(see EmbeddedDatabase::merge()). */
	void readXML(QXmlStreamReader & reader, Database & db, const QString & sourceName = QString(),
				 QStringList * copies = nullptr);
	/*! Writes the whole project file; db supplies the embedded items. */
	void writeXML(QXmlStreamWriter & writer, const Database * db) const;

	void readRoomSection(QXmlStreamReader & reader);
	void readGeometrySection(QXmlStreamReader & reader);
	void readSimulationParametersSection(QXmlStreamReader & reader);

	/*! Reads the project file; on success stores the path in m_projectFilePath.
		Throws BVX::Exception with the reader's error (line and column) or the content error.
		The names of items added as copies, named with the file's name, go to *copies; the bytes
		read and parsed to *parsed (what a later Save compares the file with). */
	void readProjectFile(const QString & fileName, Database & db, QStringList * copies = nullptr,
						 QByteArray * parsed = nullptr);
	/*! The bytes of a project file, read by the one opener of input files (opened once, no wait
		for a named pipe, nothing beyond the bound). Throws BVX::Exception with the reason; when
		the file could not be opened at all (missing, no permission) *openError (if given) holds
		the system's error number, else 0. */
	static QByteArray readProjectBytes(const QString & fileName, int * openError = nullptr);
	/*! Reads the project from bytes readProjectBytes() gave for the file; as readProjectFile(). */
	void readProjectContent(const QString & fileName, const QByteArray & bytes, Database & db,
							QStringList * copies = nullptr, QByteArray * parsed = nullptr);
	/*! The values the last read corrected as stored files rely on (the mechanical ventilation's
		reading rules), one text each naming the value read and the value taken; empty when the
		file held none. */
	QStringList readCorrections() const;
	/*! What the last read of a project file found in its embedded database that this version passes
		over and a Save leaves out (EmbeddedDatabase::unknownParts()), one text each in the user's language
		with its line; empty when the file held none. */
	const QStringList & readUnknownParts() const { return m_readUnknownParts; }
	/*! Writes the project file (replaced only when written completely); false on failure,
		with the system's reason in *reason. */
	bool writeProjectFile(const QString & fileName, const Database & db, QString * reason = nullptr) const;
	/*! The content writeProjectFile() writes. */
	QByteArray projectFileContent(const Database & db) const;

	/*! The schedules of the load and control models. */
	std::vector<Schedule *> schedules();
	/*! Gives every schedule the values a read of the written project gives (a read starts from
		the default room): the values of the types not chosen become the default room's, the
		chosen ones take the file's precision. Returns the schedules that changed. */
	std::vector<const Schedule *> keepWrittenScheduleValues();
	/*! The initial relative humidity is written only with the moisture balance on: without it a
		read of the file gives the default room's, which differs from the one held. */
	bool initialHumidityNotWritten() const;
	/*! Gives the initial relative humidity the value a read of the written project gives;
		true when it changed. */
	bool keepWrittenInitialHumidity();

	/*! Indexes of the surfaces without construction type (id 0): Save does not write them,
		a run and the model export would leave them out. */
	std::vector<unsigned int> surfacesWithoutConstruction() const;
	/*! Why a run or a model export of this room is refused: every surface without construction
		type by its index (the Id the construction table shows), kind, orientation, inclination
		and wall area, numbers in locale; empty when there is none. Every front end says this
		same text (in the program's language; English without a translation). */
	QString surfacesWithoutConstructionText(const QLocale & locale) const;

	/*! The file a reference of the project names (a surface's zone temperature series): an
		absolute name as it is, a relative one from the project file's folder as the system
		reaches it (links resolved, so that each ".." climbs where the system climbs), whatever
		folder the program was started in. The one resolver of the project's references: the
		editor, the check, the run and the exports ask it. A project without a file keeps the name. */
	BVX::Path referencedFile(const BVX::Path & reference) const;
	/*! Whether the name a reference keeps for a typed text (a BVX::Path: "." and ".." folded by
		text) opens the file the system opens for the text as typed from the project's folder;
		false where a linked or missing folder stands before a "..", so that the kept name would
		open another file or none. True where neither opens a file. */
	bool keepsReference(const QString & typed) const;
	/*! The zone temperature file's name of rc as the project file holds it where the name kept
		for it would not open the file the system opens for it (keepsReference() false: a ".."
		after a linked or missing folder); empty where it does or the name was changed since. The
		check, the run and the exports refuse such a name, as the editor refuses it typed. */
	QString unkeptReadReference(const RoomConstruction & rc) const;
	/*! A Save to newProjectFile in another folder: rewrites each relative reference so that it
		names, from the new folder, the file the run opens now (both folders as the system
		reaches them); where that relative name would read, from the folders as the user sees
		them, as another file (the two folders are reached through different links), the name is
		kept absolute. Returns one text "old -> new" per relative reference, telling a kept
		absolute one. */
	QStringList carryReferences(const QString & newProjectFile);

	/*! What Save writes (projectFileContent()), with each zone temperature series named by what a
		run reads, not by the text of its name: where a run reads the series (a fixed-temperature
		surface) by stampOf(file), file being the one referencedFile() names, elsewhere by that
		file. Two rooms give the same content where their runs read the same, although Save As
		into another folder rewrote the names. files, when given, receives the files stamped. */
	QByteArray runInputContent(const Database & db, const std::function<QByteArray(const QString & file)> & stampOf,
							   QStringList * files = nullptr) const;

	/*! Checks what a run relies on: end time and output step in range, DIN 4108-2 ventilation
		within its limits. Throws BVX::Exception. */
	void checkSimulationParameters() const;

	/*! File the project was read from or written to; relative zone temperature files are
		resolved against its directory. Empty for a project never saved or loaded. */
	QString						m_projectFilePath;
	/*! Bit set: 16 hygrothermal FMU interface, 32 liquid source import interface. */
	int							m_interfaceDefinition;
	/*! Floor area in m2. */
	double						m_area;
	/*! Room height in m. */
	double						m_height;
	/*! Specific heat capacity of the additional thermal mass in J/kgK. */
	double						m_additionalMassHeatCapacity;
	/*! Additional thermal mass in kg. */
	double						m_additionalMass;
	/*! Convective fraction of the heating load 0..1 (the rest is radiant, spread over the
		inside surfaces by area); internal loads are convective in full. */
	double						m_gammaHC;
	/*! Convective fraction of solar loads 0..1. */
	double						m_gammaRad;
	/*! Initial temperature of room and constructions in C. */
	double						m_TInitial;
	/*! Initial relative humidity 0..1 (the file holds percent). */
	double						m_RHInitial;
	/*! Output time step in s. */
	double						m_outputTimeSteps;
	bool						m_cyclicTwoYearSimulation;
	/*! Simulation end time in s. */
	double						m_simulationEndTime;
	bool						m_moistureBalanceEnabled;
	HeatingModel				m_heatingModel;
	CoolingModel				m_coolingModel;
	MechanicalVentilationModel	m_mechanicalVentilationModel;
	NaturalVentilationModel		m_naturalVentilationModel;
	MoistureLoads				m_moistureLoads;
	UserLoads					m_userLoads;
	ShadingControlModel			m_shadingControlModel;
	/*! Surfaces in file order. */
	std::vector<RoomConstruction>	m_constructions;
	DIN4108_2Assessment			m_din4108_2Assessment;
	/*! Albedo of the ground 0..1. */
	double						m_albedo;
	/*! Climate data file, relative to the climate data directory. */
	QString						m_climateDataPath;
	ProjectInformation			m_projectInformation;

private:
	/*! See readUnknownParts(). */
	QStringList					m_readUnknownParts;
};

} // namespace RM

#endif // RM_RoomH
