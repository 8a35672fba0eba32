#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <QString>

#include <QtExt_FileOwner.h>

using QtExt::FileOwner;

namespace {

/*! A user the system knows by name who is not the one running the tests; 0 where there is none. */
bool knownOtherUser(uid_t & uid, QString & name) {
	for (uid_t candidate : { uid_t(0), uid_t(65534), uid_t(1), uid_t(2) }) {
		const struct passwd * pw = ::getpwuid(candidate);
		if (candidate != ::geteuid() && pw != nullptr) {
			uid = candidate;
			name = QString::fromLocal8Bit(pw->pw_name);
			return true;
		}
	}
	return false;
}

} // namespace


// Another user's file names its owner by the name the system knows, else by his number; the
// program's own user is no other owner.
TEST(FileOwner, namesAnotherUserByNameElseByNumber) {
	EXPECT_EQ(FileOwner::otherOwnerText("/x/journal", ::geteuid()), QString());
	uid_t known = 0;
	QString name;
	ASSERT_TRUE(knownOtherUser(known, name));
	const QString byName = FileOwner::otherOwnerText("/x/journal", known);
	EXPECT_EQ(byName, QString("'/x/journal' belongs to another user, '%1', not to the user this program runs as").arg(name));
	const unsigned int unknown = 4242;
	if (::getpwuid(unknown) != nullptr)
		GTEST_SKIP() << "user 4242 has a name here";
	EXPECT_EQ(FileOwner::otherOwnerText("/x/journal", unknown),
			  QString("'/x/journal' belongs to another user, user with id 4242, not to the user this program runs as"));
}
