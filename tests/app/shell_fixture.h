/*
 * A gtest fixture that builds a CMyApp on Kelvasha.conf in a temporary folder, gives it the
 * scripted UI and runs InitInstance. While the fixture lives, that folder is also the drive-root
 * environment variable. Start must come before Frame, Settings or DocumentCount, which dereference
 * the app. Stop, which TearDown also calls, pairs ExitInstance with destroying the app, so one
 * test may start and stop many times.
 */
#pragma once
// Starts the application as the program does, with its settings in a fresh
// folder, pen "10" looked for there, and scripted dialogs.

#include <QCoreApplication>
#include <QFile>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

#include "app/main_frame.h"
#include "app/my_app.h"
#include "platform/base/paths.h"
#include "platform/base/profile.h"
#include "platform/ui/mdi_child.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_app_ui.h"
#include "tests/support/temp_dir.h"

class ShellTest : public ::testing::Test {
protected:
    void TearDown() override { Stop(); }

    // Arguments as Qt gives them, turned back into the bytes of the file names.
    bool Start(const QStringList& arguments = {"kelvasha"}) {
        std::vector<std::string> bytes;
        // encodeName turns each argument into the file system's bytes, the form StartWithBytes
        // takes.
        for (const QString& argument : arguments) bytes.push_back(QFile::encodeName(argument).toStdString());
        return StartWithBytes(bytes);
    }

    bool StartWithBytes(const std::vector<std::string>& arguments) {
        app = std::make_unique<CMyApp>(arguments, std::make_unique<platform::Profile>(SettingsFile()));
        app->SetUi(&ui);
        return app->InitInstance();
    }

    void Stop() {
        if (!app) return;
        app->ExitInstance();
        app.reset();
        // Widgets the exit handed to deleteLater are destroyed now, since no event loop runs
        // between starts to deliver them.
        FlushDeletes();
    }

    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::string SettingsFile() const { return (dir / "Kelvasha.conf").string(); }
    CMainFrame& Frame() const { return *app->MainFrame(); }
    platform::Profile& Settings() const { return app->GetProfile(); }
    size_t DocumentCount() const { return Frame().Children().size(); }

    void StartWithDocument() {
        ASSERT_TRUE(Start());
        Frame().ExecuteCommand(ID_FILE_NEW);
        ASSERT_EQ(DocumentCount(), 1u);
    }

    TempDir dir;
    // Declared after dir, whose path it reads when constructed.
    ScopedEnv driveRoot{platform::kDriveRootVariable, dir.path().string()};
    ScriptedAppUi ui;
    std::unique_ptr<CMyApp> app;
};
