#ifndef ImmutableFileH
#define ImmutableFileH

#include <QString>

namespace GuiTest {

/*! Makes a file immutable (chattr +i) for its lifetime: it cannot be replaced, renamed or removed
	while its folder stays writable. Needs a file system that knows the flag and the rights to set
	it; isSet() tells whether it took. */
class ImmutableFile {
public:
	explicit ImmutableFile(const QString & file);
	~ImmutableFile();

	ImmutableFile(const ImmutableFile &) = delete;
	ImmutableFile & operator=(const ImmutableFile &) = delete;

	bool isSet() const { return m_set; }

private:
	QString	m_file;
	bool	m_set;
};

} // namespace GuiTest

#endif // ImmutableFileH
