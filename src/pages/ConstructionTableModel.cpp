/*
 * Serves the room's construction list to a table view, reading and writing the room directly on
 * every call. Each query first looks for a refused text kept for the cell. It then handles a row
 * without a construction or with a type the database lacks, and only after that maps columns to
 * the construction's fields, converting Kelvin to Celsius and splitting the area into m_AW and the
 * window part m_AF. Edits go through setData: refused-text reasons arrive by their own role, rows
 * past the list append a construction, and other cells change one field and report the whole row.
 * Refused texts and enlarged surfaces are kept by row and cleared by resetModel.
 */
#include "ConstructionTableModel.h"

#include <cmath>

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QIcon>

#include <BVX_Path.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_ConstructionType.h>
#include <RM_Database.h>
#include <RM_RoomConstruction.h>
#include <RM_WindowShading.h>
#include <RM_Room.h>
#include <RM_ShadingType.h>
#include <RM_ValueChecks.h>
#include <RM_WindowType.h>

namespace {

// Fewest rows the table shows, so empty rows stay ready for adding constructions.
const int MIN_ROWS = 30;
// Kelvin to Celsius offset: zone temperatures are stored in Kelvin and shown and typed in Celsius.
const double CELSIUS_OFFSET = 273.15;

// Numeric columns are right aligned; refusedCellData uses the same test, so a refused text in them
// keeps that alignment.
bool isRightAligned(int col) {
	switch (col) {
		case ConstructionTableModel::ColId:
		case ConstructionTableModel::ColArea:
		case ConstructionTableModel::ColWindowArea:
		case ConstructionTableModel::ColAbsorption:
		case ConstructionTableModel::ColRse:
		case ConstructionTableModel::ColRsi:
		case ConstructionTableModel::ColOppositeT:
			return true;
		default:
			return false;
	}
}

// Only the exact values 0, 45 and 90 get a label; 44.9 is shown as a bare number.
QString inclinationText(double inclination) {
	if (inclination == 0)
		return ConstructionTableModel::tr(" 0 - Horizontal");
	if (inclination == 45)
		return ConstructionTableModel::tr("45 - Tilted");
	if (inclination == 90)
		return ConstructionTableModel::tr("90 - Vertical");
	return QtExt::formatUserNumber(inclination);
}

/*! Name of a database item referenced by id: id 0 means none, an id the database lacks is unknown. */
template <typename Item>
QString itemName(unsigned int id, const Item * item, const QString & noneText, const QString & unknownText) {
	// Id 0 is tested before the pointer, so it always reads as none, whatever the lookup gave.
	if (id == 0)
		return noneText;
	return item != nullptr ? item->name() : unknownText;
}

} // namespace

ConstructionTableModel::ConstructionTableModel(QObject * parent, RM::Room * room, RM::Database * db) :
	QAbstractTableModel(parent),
	m_db(db),
	m_room(room)
{
}

int ConstructionTableModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid())
		return 0;
	// One empty row more than the constructions, never fewer than MIN_ROWS: with 5 constructions
	// 30 rows, with 40 constructions 41 rows, the last one for adding.
	return std::max(MIN_ROWS, int(m_room->m_constructions.size()) + 1);
}

int ConstructionTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : NumColumns;
}

bool ConstructionTableModel::hasConstruction(const QModelIndex & index) const {
	const int row = index.row();
	// Rows past the list and rows whose type id was set back to 0 both count as empty.
	return row >= 0 && row < int(m_room->m_constructions.size())
		&& m_room->m_constructions[size_t(row)].m_constructionId != 0;
}

bool ConstructionTableModel::isCellActive(const QModelIndex & index) const {
	const int col = index.column();
	// An empty row offers only the construction cell, where picking a type fills the row.
	if (!hasConstruction(index))
		return col == ColConstruction;
	const RM::RoomConstruction & rc = m_room->m_constructions[size_t(index.row())];
	// a type missing from the database: the row shows its id and the missing id only
	if (m_db->constructionType(rc.m_constructionId) == nullptr)
		return col <= ColConstruction;
	// Inside constructions use the columns up to Area plus Rsi. Fixed-temperature ones add Rse,
	// Rsi and the opposite temperature. Every other kind uses all columns but the opposite
	// temperature, with window area and shading only once a window is chosen.
	switch (rc.m_type) {
		case RM::RoomConstruction::Inside:
			return col <= ColArea || col == ColRsi;
		case RM::RoomConstruction::FixedTemperature:
			return col <= ColArea || (col >= ColRse && col <= ColOppositeT);
		default:
			if (col == ColOppositeT)
				return false;
			if (col == ColWindowArea || col == ColShading)
				return rc.m_windowId != 0;
			return true;
	}
}

Qt::ItemFlags ConstructionTableModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	// Id and Valid stay read-only even when active; inactive cells stay enabled but cannot be
	// selected or edited.
	if (isCellActive(index) && index.column() >= ColConstruction)
		return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
	return Qt::ItemIsEnabled;
}

QString ConstructionTableModel::kindText(int kind) {
	switch (kind) {
		case RM::RoomConstruction::Outside:				return tr("Outside construction");
		case RM::RoomConstruction::Inside:				return tr("Inside construction");
		case RM::RoomConstruction::FixedTemperature:	return tr("Construction to fixed-temperature zone");
		default:										return QString();
	}
}

QString ConstructionTableModel::inclinationHint() {
	return tr("Surfaces with inclination angle < %L1 degree are considered as horizontal surfaces.")
			.arg(RM::WindowShading::HorizontalBelowInclination);
}

int ConstructionTableModel::kindColumnWidth(const QFontMetrics & fm) {
	int width = 150;
	for (int kind = RM::RoomConstruction::Outside; kind <= RM::RoomConstruction::FixedTemperature; ++kind)
		width = std::max(width, fm.horizontalAdvance(kindText(kind)) + 40);
	return width;
}

QString ConstructionTableModel::orientationText(double orientation) {
	if (!std::isfinite(orientation))
		return QString();
	// fmod keeps the sign, so -30 gives -30, which is then moved to 330.
	double o = std::fmod(orientation, 360.0);
	if (o < 0)
		o += 360;
	static const char * const SECTORS[] = {
		QT_TR_NOOP("%L1 - North"), QT_TR_NOOP("%L1 - North-East"), QT_TR_NOOP("%L1 - East"),
		QT_TR_NOOP("%L1 - South-East"), QT_TR_NOOP("%L1 - South"), QT_TR_NOOP("%L1 - South-West"),
		QT_TR_NOOP("%L1 - West"), QT_TR_NOOP("%L1 - North-West")
	};
	// sector i covers [45 i - 22.5, 45 i + 22.5); the top of the last one wraps to North;
	// a stored angle outside 0..360 is shown as it is, with its sector
	const int sector = int(std::floor((o + 22.5) / 45.0)) % 8;
	// Example: 350 gives floor(372.5 / 45) = 8, modulo 8 sector 0, North; 100 gives floor(122.5 /
	// 45) = 2, East. The text shows the stored angle, not o.
	return tr(SECTORS[sector]).arg(QtExt::formatUserNumber(orientation));
}


// Example: -30 becomes 330, 720 becomes 0.
double ConstructionTableModel::normalisedOrientation(double orientation) {
	double o = std::fmod(orientation, 360.0);
	if (o < 0)
		o += 360;
	// -1e-20 + 360 rounds to 360
	return o >= 360 ? 0 : o;
}

QVariant ConstructionTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid())
		return QVariant();
	// shown also where the cell no longer applies: the text is dropped only by the user
	const auto refused = m_refused.find(std::make_pair(index.row(), index.column()));
	// An entry with an empty reason is ignored: showRefusedText stores the text first, and the
	// reason arrives later through setRefusedReason.
	if (refused != m_refused.end() && !refused->second.m_reason.isEmpty())
		return refusedCellData(index.column(), role, refused->second.m_text, refused->second.m_reason);
	// Inactive cells give nothing for every role, so values that no longer apply are not shown.
	if (!isCellActive(index))
		return QVariant();
	const int row = index.row();
	const int col = index.column();
	if (!hasConstruction(index)) {
		if (col == ColConstruction && (role == Qt::DisplayRole || role == Qt::EditRole))
			return RM::Database::noConstructionText();
		return QVariant();
	}
	const RM::RoomConstruction & rc = m_room->m_constructions[size_t(row)];
	// With the type missing, the other fields are not shown; missingTypeData gives only the ids
	// and a warning.
	if (m_db->constructionType(rc.m_constructionId) == nullptr)
		return missingTypeData(row, col, role);
	switch (role) {
		case Qt::DisplayRole:
			return displayData(row, col);
		case Qt::EditRole:
			return editData(row, col);
		case Qt::TextAlignmentRole:
			if (isRightAligned(col))
				return int(Qt::AlignRight | Qt::AlignVCenter);
			return QVariant();
		case Qt::DecorationRole:
			if (col == ColValid) {
				QString msg;
				// The validity check runs for the icon and again for the tool tip; its message is
				// used only by the tool tip.
				return QIcon(rc.checkValidity(*m_db, msg) ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
			}
			return QVariant();
		case Qt::ToolTipRole:
			if (col == ColValid) {
				QString msg;
				if (!rc.checkValidity(*m_db, msg))
					return msg;
			}
			// the shading control's limits tell horizontal from vertical surfaces by this
			if (col == ColInclination)
				return inclinationHint();
			// Both area cells carry the note while the row is in m_enlargedSurfaces.
			if (col == ColArea || col == ColWindowArea)
				return enlargedSurfaceNote(row);
			return QVariant();
		default:
			return QVariant();
	}
}

QVariant ConstructionTableModel::enlargedSurfaceNote(int row) const {
	const auto enlarged = m_enlargedSurfaces.find(row);
	if (enlarged == m_enlargedSurfaces.end())
		return QVariant();
	const RM::RoomConstruction & rc = m_room->m_constructions[size_t(row)];
	// %1 is the current total area, which after an enlargement equals the window area; %2 is the
	// total kept from before.
	return tr("The window area of %1 m2 is larger than the surface's %2 m2: the surface was enlarged to %1 m2. "
			  "Type its area to change it.")
			.arg(QtExt::formatUserNumber(rc.m_AW + rc.m_AF, 'f', 2), QtExt::formatUserNumber(enlarged->second, 'f', 2));
}


QVariant ConstructionTableModel::refusedCellData(int col, int role, const QString & text, const QString & reason) const {
	switch (role) {
		case Qt::DisplayRole:
		case Qt::EditRole:
			return text;
		case Qt::ToolTipRole:
		case Qt::BackgroundRole:
			return QtExt::RefusedInput::cellLook(role, reason);
		// Lets the owner of refused input read back the cell's reason.
		case QtExt::RefusedInput::RefusedTextRole:
			return reason;
		case Qt::TextAlignmentRole:
			return isRightAligned(col) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
		default:
			return QVariant();
	}
}


void ConstructionTableModel::showRefusedText(QWidget * view, const QModelIndex & index, const QString & text,
											 const QString & reason)
{
	// a text the owner of refused input would not know is never shown
	if (view == nullptr || !index.isValid() || index.model() != this)
		return;
	// The text is stored with an empty reason, so data keeps showing the value until
	// setRefusedReason receives the reason. An empty reason stores nothing here and only reaches
	// setCell.
	if (!reason.isEmpty())
		m_refused[std::make_pair(index.row(), index.column())] = RefusedText{ text, QString() };
	// the owner of refused input marks the cell through RefusedTextRole
	QtExt::RefusedInput::setCell(view, index, text, reason);
}


QString ConstructionTableModel::refusedText(const QModelIndex & index) const {
	const auto it = m_refused.find(std::make_pair(index.row(), index.column()));
	// Only entries with a reason count, matching what data shows.
	return it != m_refused.end() && !it->second.m_reason.isEmpty() ? it->second.m_text : QString();
}


bool ConstructionTableModel::setRefusedReason(const QModelIndex & index, const QString & reason) {
	const auto key = std::make_pair(index.row(), index.column());
	const auto it = m_refused.find(key);
	// An empty reason drops the entry, so the cell shows its stored value again; when there was no
	// entry it returns false and sends no dataChanged.
	if (reason.isEmpty()) {
		if (it == m_refused.end())
			return false;
		m_refused.erase(it);
	}
	else if (it != m_refused.end()) {
		// Fills in the reason of a text stored by showRefusedText; only from now on does data show
		// the text.
		it->second.m_reason = reason;
	}
	else {
		// a reason without a text: the text is given by showRefusedText
		return false;
	}
	emit dataChanged(index, index);
	return true;
}


QVariant ConstructionTableModel::missingTypeData(int row, int col, int role) const {
	// Only the Id, Valid and Construction cells say anything; the Construction cell's edit value
	// is the missing id.
	const unsigned int id = m_room->m_constructions[size_t(row)].m_constructionId;
	const bool warns = col == ColValid || col == ColConstruction;
	switch (role) {
		case Qt::DisplayRole:
			if (col == ColId)
				return QString("%1").arg(row);
			if (col == ColConstruction)
				return tr("<unknown construction type> [%1]").arg(id);
			return QVariant();
		case Qt::EditRole:
			return col == ColConstruction ? QVariant(id) : QVariant();
		case Qt::DecorationRole:
			return warns ? QVariant(QIcon(":/gfx/error_16x16.png")) : QVariant();
		case Qt::ToolTipRole:
			return warns ? QVariant(tr("The construction type with id %1 is not in the database. "
				"Choose another construction type, or import a database that holds it.").arg(id)) : QVariant();
		case Qt::TextAlignmentRole:
			return col == ColId ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
		default:
			return QVariant();
	}
}

QVariant ConstructionTableModel::displayData(int row, int col) const {
	const RM::RoomConstruction & rc = m_room->m_constructions[size_t(row)];
	switch (col) {
		// The Id column shows the row index, starting at 0.
		case ColId:				return QString("%1").arg(row);
		// data reaches this only after finding the type in the database, so the lookup is not null
		// here.
		case ColConstruction:	return m_db->constructionType(rc.m_constructionId)->name();
		case ColKind:			return kindText(rc.m_type);
		// The area column shows the total of m_AW and m_AF; m_AF alone is the window area.
		case ColArea:			return QtExt::formatUserNumber(rc.m_AW + rc.m_AF, 'f', 2);
		case ColOrientation:	return orientationText(rc.m_orientation);
		case ColInclination:	return inclinationText(rc.m_inclination);
		case ColWindow:
			return itemName(rc.m_windowId, m_db->windowType(rc.m_windowId), RM::Database::noWindowText(),
							tr("<unknown window type>"));
		case ColWindowArea:		return QtExt::formatUserNumber(rc.m_AF, 'f', 2);
		case ColShading:
			return itemName(rc.m_shadingTypeId, m_db->shadingType(rc.m_shadingTypeId), RM::Database::noShadingText(),
							tr("<unknown shading type>"));
		case ColAbsorption:		return QtExt::formatUserNumber(rc.m_ad, 'f', 2);
		case ColRse:			return QtExt::formatUserNumber(rc.m_R_ue, 'f', 3);
		case ColRsi:			return QtExt::formatUserNumber(rc.m_R_ui, 'f', 3);
		case ColOppositeT:
			// When a climate file is the opposite temperature, its path is shown in place of a
			// number.
			if (rc.m_zoneTCCD.isValid())
				return editData(row, col);
			// Example: 293.15 K shows as 20.00.
			return QtExt::formatUserNumber(rc.m_zoneT - CELSIUS_OFFSET, 'f', 2);
		default:				return QVariant();
	}
}

QVariant ConstructionTableModel::editData(int row, int col) const {
	const RM::RoomConstruction & rc = m_room->m_constructions[size_t(row)];
	switch (col) {
		// Edit values are raw numbers and ids for the editors; the area is again the total.
		case ColConstruction:	return rc.m_constructionId;
		case ColKind:			return rc.m_type;
		case ColArea:			return rc.m_AW + rc.m_AF;
		case ColOrientation:	return rc.m_orientation;
		case ColInclination:	return rc.m_inclination;
		case ColWindow:			return rc.m_windowId;
		case ColWindowArea:		return rc.m_AF;
		case ColShading:		return rc.m_shadingTypeId;
		case ColAbsorption:		return rc.m_ad;
		case ColRse:			return rc.m_R_ue;
		case ColRsi:			return rc.m_R_ui;
		case ColOppositeT:
			if (rc.m_zoneTCCD.isValid())
				return QString::fromStdString(rc.m_zoneTCCD.str());
			// the editor starts from the stored temperature, not the two decimals the cell shows
			return QtExt::formatUserNumber(rc.m_zoneT - CELSIUS_OFFSET);
		default:				return QVariant();
	}
}

QVariant ConstructionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	Q_UNUSED(orientation)
	struct Header { const char * text; const char * toolTip; };
	// Entries follow the order of the Column enum; ColValid has neither text nor tool tip, so its
	// header is empty.
	static const Header HEADERS[NumColumns] = {
		{ QT_TR_NOOP("Id"), nullptr },
		{ nullptr, nullptr },
		{ QT_TR_NOOP("Construction"), QT_TR_NOOP("<html><body><p>The construction type to be used. If the construction type is not selected the wall/roof is not considered in the simulation and all other construction inputs are disabled.</p></body></html>") },
		{ QT_TR_NOOP("Construction type"), QT_TR_NOOP("<html><body><p>The type of the construction; outside wall/roof, inside construction, wall to conditioned zone[m<sup>2</sup>].</p></body></html>") },
		{ QT_TR_NOOP("Area [m2]"), QT_TR_NOOP("<html><body><p>The total wall/roof area including the windows in [m<sup>2</sup>].</p></body></html>") },
		{ QT_TR_NOOP("Orientation [deg]"), QT_TR_NOOP("<html><body><p>The orientation of the wall/roof in degrees starting north with 0 degrees.</p></body></html>") },
		{ QT_TR_NOOP("Inclination [deg]"), QT_TR_NOOP("<html><body><p>The inclination of the construction in degrees: 0 - flat roof, 90 - wall.</p></body></html>") },
		{ QT_TR_NOOP("Window type"), QT_TR_NOOP("<html><body><p>The window type used in the construction (if any).</p></body></html>") },
		// the unclosed parenthesis is kept on purpose: the text is the program's own
		{ QT_TR_NOOP("Window area [m2]"), QT_TR_NOOP("<html><body><p>The total window area (the sum of the areas of all windows, if several windows are in the same wall.</p></body></html>") },
		{ QT_TR_NOOP("Shading type"), QT_TR_NOOP("<html><body><p>The type of shading used for the window.</p></body></html>") },
		{ QT_TR_NOOP("a"), QT_TR_NOOP("<html><body><p>Absorption coefficient for short wave radiation on outside surface.</p></body></html>") },
		{ QT_TR_NOOP("Rse [m2K/W]"), QT_TR_NOOP("<html><body><p>Surface heat transfer coefficient on outside (convective and radiative).</p></body></html>") },
		// "coefficient coefficient" is kept on purpose: the text is the program's own
		{ QT_TR_NOOP("Rsi [m2K/W]"), QT_TR_NOOP("<html><body><p>Surface heat transfer coefficient coefficient on room side (convective and radiative).</p></body></html>") },
		{ QT_TR_NOOP("Opposite room temperature [C]"), QT_TR_NOOP("<html><body><p>Temperature in room on the opposite side of this construction.</p></body></html>") }
	};
	if (section < 0 || section >= NumColumns)
		return QVariant();
	const Header & h = HEADERS[section];
	if (role == Qt::DisplayRole && h.text != nullptr)
		return tr(h.text);
	if (role == Qt::ToolTipRole && h.toolTip != nullptr)
		return tr(h.toolTip);
	return QVariant();
}

bool ConstructionTableModel::setData(const QModelIndex & index, const QVariant & value, int role) {
	if (!index.isValid())
		return false;
	// Handled before the row checks, so a refused text can be reported for an empty row as well.
	if (role == QtExt::RefusedInput::RefusedTextRole)
		return setRefusedReason(index, value.toString());
	const int row = index.row();
	// Rows past the list accept only a construction type, and setting one appends it.
	if (row >= int(m_room->m_constructions.size())) {
		if (index.column() != ColConstruction)
			return false;
		return appendConstruction(row, value.toUInt());
	}
	if (role != Qt::EditRole)
		return false;
	if (!setConstructionValue(row, index.column(), value))
		return false;
	// The whole row is reported because one edit can change other cells: the validity icon, the
	// area after a window change, or which cells are active after a kind change.
	emit dataChanged(this->index(row, 0), this->index(row, NumColumns - 1));
	return true;
}

bool ConstructionTableModel::appendConstruction(int row, unsigned int id) {
	// Id 0 means no construction, so choosing it on an empty row adds nothing.
	if (id == 0)
		return false;
	// Example with 5 constructions and row 35: oldRows is 30, newRows is max(30, 37) = 37, rows 30
	// to 36 are inserted, and the list grows to 36 entries, so rowCount gives 37 again.
	const int oldRows = rowCount();
	const int newRows = std::max(MIN_ROWS, row + 2);
	// a view only shows rows it was told about
	if (newRows > oldRows)
		beginInsertRows(QModelIndex(), oldRows, newRows - 1);
	// Entries between the old end of the list and row are default ones; their rows were already
	// shown as empty rows, so only rows beyond the old count need inserting.
	m_room->m_constructions.resize(size_t(row) + 1, RM::RoomConstruction());
	if (newRows > oldRows)
		endInsertRows();
	// the row's own change is told by dataChanged below
	m_room->m_constructions[size_t(row)].m_constructionId = id;
	emit dataChanged(index(row, 0), index(row, NumColumns - 1));
	return true;
}

bool ConstructionTableModel::setConstructionValue(int row, int col, const QVariant & value) {
	RM::RoomConstruction & rc = m_room->m_constructions[size_t(row)];
	// Each setter returns false when nothing changed, and setData then sends no dataChanged.
	auto setDouble = [&value](double & member) {
		const double v = value.toDouble();
		if (v == member)
			return false;
		member = v;
		return true;
	};
	switch (col) {
		case ColConstruction: {
			const unsigned int id = value.toUInt();
			if (id == rc.m_constructionId)
				return false;
			// "No Construction" only takes the surface out of the run: area, orientation,
			// window and shading stay with the row and are back with the next type
			rc.m_constructionId = id;
			return true;
		}
		case ColKind: {
			const int kind = int(value.toUInt());
			if (kind == rc.m_type)
				return false;
			rc.m_type = kind;
			// Only outside constructions keep a window area; m_AW stays as it is, so the shown
			// area shrinks by the former window area.
			if (kind != RM::RoomConstruction::Outside)
				rc.m_AF = 0;
			return true;
		}
		case ColArea: {
			const double a = value.toDouble();
			// Typing an area ends the enlargement note, even when the value does not change.
			m_enlargedSurfaces.erase(row);
			// An area smaller than the window cuts the window to it. With m_AW 8 and m_AF 2,
			// typing 1 gives m_AF 1 and m_AW 0, while typing 12 gives m_AW 10.
			if (a < rc.m_AF) {
				rc.m_AF = a;
				rc.m_AW = 0;
				return true;
			}
			if (a - rc.m_AF == rc.m_AW)
				return false;
			rc.m_AW = a - rc.m_AF;
			return true;
		}
		case ColOrientation: {
			// the angle is stored as the compass reads it
			const double o = normalisedOrientation(value.toDouble());
			if (o == rc.m_orientation)
				return false;
			rc.m_orientation = o;
			return true;
		}
		case ColInclination:
			// the run refuses what the model cannot simulate: so does the entry
			if (!RM::inRange(value.toDouble(), RM::INCLINATION))
				return false;
			return setDouble(rc.m_inclination);
		case ColAbsorption:		return setDouble(rc.m_ad);
		case ColRse:			return setDouble(rc.m_R_ue);
		case ColRsi:			return setDouble(rc.m_R_ui);
		case ColWindow: {
			const unsigned int id = value.toUInt();
			if (id == rc.m_windowId)
				return false;
			// Removing the window moves its area into m_AW, so the total area stays the same.
			if (id == 0) {
				rc.m_AW += rc.m_AF;
				rc.m_AF = 0;
			}
			rc.m_windowId = id;
			return true;
		}
		case ColWindowArea: {
			const double w = value.toDouble();
			const double total = rc.m_AW + rc.m_AF;
			m_enlargedSurfaces.erase(row);
			// Example: with m_AW 8 and m_AF 2, typing 14 keeps 10 as the former total and sets
			// m_AW 0, m_AF 14; typing 5 instead gives m_AF 5, m_AW 5.
			if (w > total) {
				// the surface grows to hold the window: said in the area cells
				m_enlargedSurfaces[row] = total;
				rc.m_AW = 0;
				rc.m_AF = w;
				return true;
			}
			if (w == rc.m_AF)
				return false;
			rc.m_AF = w;
			rc.m_AW = total - w;
			return true;
		}
		case ColShading: {
			const unsigned int id = value.toUInt();
			if (id == rc.m_shadingTypeId)
				return false;
			rc.m_shadingTypeId = id;
			return true;
		}
		case ColOppositeT:
			// The text may be a temperature or a climate file name; setOppositeTemperature tells
			// which.
			return setOppositeTemperature(row, value.toString());
		default:
			return false;
	}
}

BVX::Path ConstructionTableModel::zoneFilePath(const QString & s) const {
	return m_room->referencedFile(BVX::Path(s.toStdString()));
}


QString ConstructionTableModel::oppositeTemperatureRefusal(const QString & s) const {
	double celsius = 0;
	// numbers as everywhere else: the locale first, then '.' as decimal point
	const QtExt::UserNumberStatus status = QtExt::parseUserNumber(s, celsius);
	// A valid number is judged only by its range and is never tried as a file name.
	if (status == QtExt::UserNumberStatus::Valid) {
		if (RM::inRange(celsius, RM::TEMPERATURE))
			return QString();
		return tr("The opposite room temperature must be a value from %L1 to %L2 C.").arg(RM::TEMPERATURE.m_min).arg(RM::TEMPERATURE.m_max);
	}
	// A number with ambiguous grouping is refused before the text is tried as a file name.
	if (status == QtExt::UserNumberStatus::AmbiguousGrouping)
		return QtExt::ambiguousGroupingMessage(s);
	// This runs before the existence test, so a name whose '..' the room cannot keep is refused
	// even when the file exists.
	if (!s.trimmed().isEmpty() && !m_room->keepsReference(s))
		return tr("'%1' cannot be kept as typed: its '..' follows a linked or missing folder, so that the name kept, "
				  "'%2', would not open the file the system opens for '%1'. Type the name without that folder.")
				.arg(s, QString::fromStdString(BVX::Path(s.toStdString()).str()));
	if (!s.trimmed().isEmpty() && zoneFilePath(s).exists())
		return QString();
	// An empty or blank text is shown as typed; any other text shows the resolved path that was
	// looked for.
	const QString shownPath = s.trimmed().isEmpty() ? s : QString::fromStdString(zoneFilePath(s).str());
	return tr("'%1' is neither a temperature nor an existing climate data file (looked for '%2').").arg(s, shownPath);
}


bool ConstructionTableModel::setOppositeTemperature(int row, const QString & s) {
	// the editor shows why a text is refused and stays open
	if (!oppositeTemperatureRefusal(s).isEmpty())
		return false;
	RM::RoomConstruction & rc = m_room->m_constructions[size_t(row)];
	double celsius = 0;
	// Parsed again to tell a number from a file name, since the checks above passed for one of
	// them. Example: 20 becomes 293.15 K.
	if (QtExt::parseUserNumber(s, celsius) == QtExt::UserNumberStatus::Valid) {
		const double t = celsius + CELSIUS_OFFSET;
		// Unchanged only when the same temperature was already in use without a file.
		if (t == rc.m_zoneT && !rc.m_zoneTCCD.isValid())
			return false;
		rc.m_zoneT = t;
		// A temperature replaces any file reference.
		rc.m_zoneTCCD = BVX::Path();
		rc.m_zoneTCCDAsRead.clear();
		return true;
	}
	// A file name is stored without comparing it to the current one, so the row is always reported
	// as changed.
	rc.m_zoneTCCD = BVX::Path(s.toStdString());
	// the name as typed, which the editor checked
	rc.m_zoneTCCDAsRead.clear();
	return true;
}

void ConstructionTableModel::resetModel() {
	beginResetModel();
	// a fresh table: the page shows again the refused texts the owner of refused input knows
	m_refused.clear();
	m_enlargedSurfaces.clear();
	endResetModel();
}
