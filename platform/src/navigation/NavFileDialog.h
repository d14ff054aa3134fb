// Qt's own file dialog (never the desktop portal's, which could not refuse an item) that keeps
// itself open, with a beep, when the person picks an item the chooser does not accept.
#pragma once

#include <QFileDialog>

#include <functional>

namespace navigation {

class NavFileDialog : public QFileDialog {
public:
    using Acceptor = std::function<bool(const QString& path)>;
    NavFileDialog(const QString& title, const QString& folder, Acceptor acceptor);

    void accept() override;

private:
    Acceptor fAcceptor;
};

} // namespace navigation
