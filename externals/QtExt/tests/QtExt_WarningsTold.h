/*
 * Gathers the text of each warning sent through the message handler registry while an instance
 * lives: construction installs it as the handler and destruction puts back the one it replaced, so
 * nested instances must end in reverse order.
 */
#ifndef QtExt_WarningsToldH
#define QtExt_WarningsToldH

#include <string>

#include <QString>

#include <BVX_MessageHandler.h>

namespace QtExt {

/*! The warnings written while it lives: what a writer or its finisher tells. */
class WarningsTold : public BVX::MessageHandler {
public:
	WarningsTold() : m_previous(BVX::MessageHandlerRegistry::instance().msgHandler()) {
		BVX::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~WarningsTold() override { BVX::MessageHandlerRegistry::instance().setMessageHandler(m_previous); }
	WarningsTold(const WarningsTold &) = delete;
	WarningsTold & operator=(const WarningsTold &) = delete;
	void msg(const std::string & text, int t, const char *, int) override {
		// Messages of any other type are dropped, not passed on to the handler it replaced.
		if (t == BVX::MSG_WARNING)
			m_text += QString::fromStdString(text) + "\n";
	}
	QString					m_text;
private:
	BVX::MessageHandler *	m_previous;
};

} // namespace QtExt

#endif // QtExt_WarningsToldH
