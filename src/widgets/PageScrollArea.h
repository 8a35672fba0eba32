#ifndef PageScrollAreaH
#define PageScrollAreaH

#include <QScrollArea>

/*! Holds pages wider than a small screen: the window may be narrower than the page, which then
	scrolls sideways, while the area keeps the page's least height. As wide as the window
	allows, the page fills the area and no scroll bar shows.
*/
class PageScrollArea : public QScrollArea {
	Q_OBJECT
public:
	explicit PageScrollArea(QWidget * parent = nullptr);

	/*! The page the area shows (owned), followed when it asks for another size. */
	void setPage(QWidget * page);

	/*! A narrow width; the page's least height. */
	QSize minimumSizeHint() const override;
	/*! The page's own size with room for the scroll bar. */
	QSize sizeHint() const override;

protected:
	/*! The page asked for another size (a tab added, another language): the window's layout
		asks this area again. */
	bool eventFilter(QObject * watched, QEvent * event) override;
};

#endif // PageScrollAreaH
