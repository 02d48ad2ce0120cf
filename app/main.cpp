#include <QApplication>
#include <string>
#include <vector>

#include "app/command_icons.h"
#include "app/my_app.h"
#include "platform/gfx/drawer/drawer_jobs.h"

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvasha"));
    QApplication::setWindowIcon(ApplicationIcon());
    // Glyphs are drawn in drawer processes, which can be stopped at the work
    // bound wherever a drawing is.
    platform::gfx::drawer::DrawJobsInDrawers();
    int exitCode = 0;
    {
        // Qt has taken its own options out of argv; what is left goes on as
        // bytes, since QApplication::arguments() decodes them and loses any
        // file name that is not valid in the locale's encoding.
        CMyApp app(std::vector<std::string>(argv, argv + argc));
        if (!app.InitInstance()) {
            app.ExitInstance();
            return 1;
        }
        QApplication::exec();
        exitCode = app.ExitInstance();
    }
    return exitCode;
}
