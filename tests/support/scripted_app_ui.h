/*
 * Answers the application's dialogs from what a test sets up. Each file dialog takes the next
 * queued path. Every message and question is recorded in call order. Both yes/no questions get the
 * one preset answer, and modal dialogs go to the test's function. A test fills the queues and sets
 * answer and modal before acting, then reads the recorded vectors.
 */
#pragma once
// The framework's dialogs and message boxes, scripted: answers come from
// queues, and modal dialogs run through a function the test supplies.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/app_ui.h"
#include "resources/command_ids.h"

class ScriptedAppUi : public platform::AppUi {
public:
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest& request) override {
        saveRequests.push_back(request.title);
        // The title is recorded even when the save queue is empty, which answers with no path.
        return Next(savePaths);
    }
    std::optional<std::string> AskOpenPath(const platform::OpenDialogRequest&) override { return Next(openPaths); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    platform::Answer AskYesNo(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }
    platform::Answer AskYesNoCancel(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }
    // With no modal function set, every dialog returns IDCANCEL.
    int RunModal(QDialog& dialog) override { return modal ? modal(dialog) : IDCANCEL; }

    std::deque<std::optional<std::string>> savePaths;
    std::deque<std::optional<std::string>> openPaths;
    // Shared by AskYesNo and AskYesNoCancel, so one test cannot answer the two differently.
    platform::Answer answer = platform::Answer::No;
    std::function<int(QDialog&)> modal;
    std::vector<std::string> saveRequests;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::vector<std::string> questions;

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto value = queue.front();
        queue.pop_front();
        return value;
    }
};
