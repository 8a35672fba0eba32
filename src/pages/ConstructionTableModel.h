#ifndef ConstructionTableModelH
#define ConstructionTableModelH

#include <map>
#include <utility>

#include <QAbstractTableModel>

class QFontMetrics;

namespace BVX {
class Path;
}

namespace RM {
class Database;
class Room;
}

/*! Shows and edits the room's construction list in place: one row per construction and
	empty rows below for adding. Holds no copy of the room; every query reads it. A cell may
	show a text the user typed and the program refused, in place of the stored value, until
	it is typed over or dropped. */
class ConstructionTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Column {
		ColId, ColValid, ColConstruction, ColKind, ColArea, ColOrientation, ColInclination,
		ColWindow, ColWindowArea, ColShading, ColAbsorption, ColRse, ColRsi, ColOppositeT,
		NumColumns
	};

	ConstructionTableModel(QObject * parent, RM::Room * room, RM::Database * db);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	bool setData(const QModelIndex & index, const QVariant & value, int role) override;

	/*! Whether the column applies to the kind of the row's construction. */
	bool isCellActive(const QModelIndex & index) const;
	/*! The row is a construction with a construction type id other than 0. */
	bool hasConstruction(const QModelIndex & index) const;
	void resetModel();

	/*! Text of an orientation with its compass sector; [337.5, 360) counts as North. An angle
		outside 0..360 is shown as it is. */
	static QString orientationText(double orientation);
	/*! The angle brought into [0, 360). */
	static double normalisedOrientation(double orientation);
	static QString kindText(int kind);
	/*! Which inclinations count as horizontal (tool tip of the inclination cells and editor). */
	static QString inclinationHint();
	/*! Width of the kind column: its longest text with the editor's arrow, at least 150. */
	static int kindColumnWidth(const QFontMetrics & fm);
	/*! The cell shows text, refused for reason, in place of its value (red, the reason as
		tool tip), reported to QtExt::RefusedInput for view; an empty reason takes it away.
		It stays until the user types an accepted value or the text is dropped, also while
		the cell does not apply to the row (the question then says it no longer applies). */
	void showRefusedText(QWidget * view, const QModelIndex & index, const QString & text, const QString & reason);
	/*! The refused text the cell shows; empty when it shows its value. */
	QString refusedText(const QModelIndex & index) const;

	/*! Why a text typed as opposite room temperature is refused (no temperature in range,
		no existing file beside the project or at an absolute path); empty when it is taken. */
	QString oppositeTemperatureRefusal(const QString & s) const;

private:
	/*! A row whose construction type is not in the database: its id, the missing id, a warning. */
	QVariant missingTypeData(int row, int col, int role) const;
	QVariant displayData(int row, int col) const;
	QVariant editData(int row, int col) const;
	bool setConstructionValue(int row, int col, const QVariant & value);
	bool setOppositeTemperature(int row, const QString & s);
	/*! The file a typed zone name stands for: as typed when absolute, else beside the project. */
	BVX::Path zoneFilePath(const QString & s) const;
	bool appendConstruction(int row, unsigned int id);
	/*! The tool tip of the area cells of a row whose surface a larger window area enlarged;
		invalid for other rows. */
	QVariant enlargedSurfaceNote(int row) const;
	/*! What a cell that shows a refused text gives for role. */
	QVariant refusedCellData(int col, int role, const QString & text, const QString & reason) const;
	/*! The reason arrives through QtExt::RefusedInput (RefusedTextRole); empty: taken. */
	bool setRefusedReason(const QModelIndex & index, const QString & reason);

	/*! A refused text the user typed and its reason. */
	struct RefusedText {
		QString m_text;
		QString m_reason;
	};

	RM::Database *	m_db;
	RM::Room *		m_room;
	/*! Refused texts by row and column: rows are never removed or moved. */
	std::map<std::pair<int, int>, RefusedText>	m_refused;
	/*! Rows whose surface a window area larger than it enlarged, with the area it had before:
		the area cells tell it (a typo must not change the facade unseen) until the next
		edit of an area of the row. */
	std::map<int, double>	m_enlargedSurfaces;
};

#endif // ConstructionTableModelH
