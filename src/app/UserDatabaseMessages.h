#ifndef UserDatabaseMessagesH
#define UserDatabaseMessagesH

#include <QCoreApplication>

#include <RM_UserDatabaseFiles.h>

class QWidget;

/*! The boxes that tell the user what reading and writing the shared user database files
	found: damaged files and the copies kept of them, versions of another window kept under
	another name, a write that failed. */
class UserDatabaseMessages {
	Q_DECLARE_TR_FUNCTIONS(UserDatabaseMessages)
public:
	/*! The text of the outcome's notices; empty when there is nothing to tell. */
	static QString noticeText(const RM::UserDatabaseFiles::Outcome & outcome);
	/*! A box with the outcome's notices, when it has any. */
	static void tell(QWidget * parent, const RM::UserDatabaseFiles::Outcome & outcome);
	/*! The box of a write at the close that failed: true when the user chose to close anyway
		(the changes of the window are lost), false to keep the window open. */
	static bool closeAnyway(QWidget * parent, const RM::UserDatabaseFiles::Outcome & outcome);
};

#endif // UserDatabaseMessagesH
