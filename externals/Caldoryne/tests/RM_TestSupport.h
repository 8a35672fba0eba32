#ifndef RM_TestSupportH
#define RM_TestSupportH

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include <BVX_MessageHandler.h>

class QXmlStreamReader;

/*! Readable QString output in test failure messages. */
inline void PrintTo(const QString & s, std::ostream * os) { *os << '"' << s.toStdString() << '"'; }

namespace RMTest {

/*! Collects all messages while it lives; the previous handler is restored afterwards. */
class MessageCapture : public BVX::MessageHandler {
public:
	struct Message {
		std::string	m_text;
		int			m_type;
		std::string	m_functionID;
	};

	MessageCapture();
	~MessageCapture() override;

	void msg(const std::string & text, int t, const char * functionID, int verbose_level) override;

	/*! Number of messages of the given type whose text contains the fragment. */
	unsigned int count(int type, const std::string & fragment) const;

	std::vector<Message>	m_messages;

private:
	BVX::MessageHandler *	m_previous;
};

/*! The bytes of a file; empty when it cannot be read. */
QByteArray readBytes(const QString & path);
/*! Replaces the content of a file by bytes, as a hand edit or another program does (a test failure
	where it cannot). */
void writeBytes(const QString & path, const QByteArray & bytes);

/*! The names (in the current language) of the user entries of a database table. */
template <typename T>
std::set<QString> userNames(const std::map<unsigned int, T> & table) {
	std::set<QString> names;
	for (const auto & e : table)
		if (!e.second.m_builtin)
			names.insert(e.second.name());
	return names;
}

/*! Positions the reader on the first start element of the text. */
void startReader(QXmlStreamReader & reader, const QString & xml);

/*! Settings organisation and program name used by all tests. */
extern const char * const SETTINGS_ORG;
extern const char * const SETTINGS_PROGRAM;

/*! Stores the user-interface language in the test settings. */
void setLanguage(const QString & langId);

/*! Writes content into the file the system opens for name (relative, '/' between its parts)
	from folder, past the path type: each folder the name passes through is made as the system
	walks it. Returns the name joined to folder as written, or "" when it could not be written. */
std::string writeByName(const std::string & folder, const std::string & name, const std::string & content);

/*! Relative names of a reference that climb folders, hold "." or blanks and non-ASCII letters,
	with the name the path type keeps for each; from a folder at least three levels deep. */
struct RelativeName {
	const char *	m_name;
	const char *	m_kept;
};
std::vector<RelativeName> relativeNames();

} // namespace RMTest

#endif // RM_TestSupportH
