#ifndef LockRefusedQuestionH
#define LockRefusedQuestionH

#include <QCoreApplication>

class QWidget;

/*! The one question of every writer whose lock the file system or the lock file's owner refuses
	(the project's Save, the user database at the close): it tells the reason and lets the user
	write without the lock. Another program writing at the same time is then not kept out. */
class LockRefusedQuestion {
	Q_DECLARE_TR_FUNCTIONS(LockRefusedQuestion)
public:
	enum Answer { WriteWithoutLock, Cancel, CloseAnyway };
	/*! what: what cannot be locked ("The file '...'"); offerCloseAnyway adds the button of a
		close that gives the changes up. */
	static Answer ask(QWidget * parent, const QString & what, const QString & reason, bool offerCloseAnyway);
};

#endif // LockRefusedQuestionH
