#ifndef RefusedInputH
#define RefusedInputH

#include <vector>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QWidget;

/*! The texts that widgets without a number field's own state refuse: open cell editors,
	name fields. A widget reports the text it refuses (with the reason) and withdraws it when
	the text is accepted or reverted; a destroyed widget's report goes with it. UnkeptInput
	names them before an action drops them.
*/
class RefusedInput {
public:
	/*! One refused text. */
	struct Report {
		QPointer<QWidget>		m_widget;
		/*! Cell an open editor edits; invalid for a field. */
		QPersistentModelIndex	m_index;
		/*! What the user calls the field; empty: the label beside it. */
		QString					m_label;
		QString					m_text;
		QString					m_reason;
	};

	/*! The widget refuses text (replaces its earlier report). */
	static void report(QWidget * widget, const QString & text, const QString & reason,
					   const QModelIndex & index = QModelIndex(), const QString & label = QString());
	/*! The widget's text is accepted or reverted. */
	static void withdraw(QWidget * widget);
	/*! Reports, or withdraws when reason is empty. */
	static void set(QWidget * widget, const QString & text, const QString & reason,
					const QModelIndex & index = QModelIndex(), const QString & label = QString());
	/*! Why the widget refuses its text; empty when it reported nothing. */
	static QString reasonOf(const QWidget * widget);
	/*! The reports of widgets inside area (area itself included). */
	static std::vector<Report> reportsIn(const QWidget * area);

private:
	static std::vector<Report> & reports();
};

#endif // RefusedInputH
