#include <QApplication>

#include "app/command_icons.h"
#include "app/my_app.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvasha"));
    QApplication::setWindowIcon(ApplicationIcon());
    int exitCode = 0;
    {
        CMyApp app(QApplication::arguments());
        if (!app.InitInstance()) {
            app.ExitInstance();
            return 1;
        }
        QApplication::exec();
        exitCode = app.ExitInstance();
    }
    return exitCode;
}
