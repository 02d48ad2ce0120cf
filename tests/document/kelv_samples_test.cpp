// The sample files of tests/data/kelv, which also seed the reader's fuzz
// target: every good file loads and opens, every bad one is refused with the
// byte offset where it fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/kelv_file.h"
#include "document/my_doc.h"
#include "platform/base/ui_services.h"
#include "tests/document/kelv_samples.h"
#include "tests/support/temp_dir.h"

namespace {

// KELV_TEST_DATA_DIR must be a string literal, since it is joined to "/kelv" by adjacent-literal
// concatenation.
const std::filesystem::path kSamples = KELV_TEST_DATA_DIR "/kelv";

// Keeps the errors shown; asks nothing.
class ErrorsUi : public platform::UiServices {
public:
    // Cancels any save dialog and answers no, so opening never waits on input; errors and notices
    // are kept for the checks.
    std::optional<std::string> AskSavePath(const platform::SaveDialogRequest&) override { return std::nullopt; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    platform::Answer AskYesNo(const std::string&) override { return platform::Answer::No; }
    std::vector<std::string> errors;
    std::vector<std::string> notices;
};

// Lists every entry of the folder, in whatever order the directory yields them.
std::vector<std::filesystem::path> FilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples / folder)) files.push_back(entry.path());
    return files;
}

}  // namespace

// On a mismatch, the files on disk no longer match KelvSamples and must be written again with
// kelv_sample_writer.
TEST(KelvSamples, TheFilesAreWhatTheSampleWriterWrites) {
    for (const KelvSample& sample : KelvSamples())
        EXPECT_EQ(ReadBytes(kSamples / sample.folder / sample.name), sample.bytes)
            << sample.folder << "/" << sample.name << ": write the samples again with kelv_sample_writer";
}

TEST(KelvSamples, GoodFilesLoadOpenAndResaveAsTheProgramStoresThem) {
    const auto files = FilesIn("good");
    // Requiring at least four files makes a missing or wrong folder fail, not pass with nothing
    // checked.
    EXPECT_GE(files.size(), 4u);
    for (const auto& file : files) {
        const auto bytes = ReadBytes(file);
        auto loaded = LoadWordList(bytes);
        ASSERT_TRUE(loaded.ok()) << file << ": " << loaded.error().message;
        const auto resaved = SaveWordList(loaded->words);
        // A lenient file changes on its first resave, and resaving that result gives the same
        // bytes again, so one load brings it to the program's own form.
        if (file.filename().string().starts_with(kLenientPrefix)) {
            EXPECT_NE(resaved, bytes) << file << " is stored as the program stores it";
            auto again = LoadWordList(resaved);
            ASSERT_TRUE(again.ok()) << file;
            EXPECT_EQ(SaveWordList(again->words), resaved) << file;
        } else {
            EXPECT_EQ(resaved, bytes) << file;
        }
        // Opening through a document must show no error and give a composition with as many pieces
        // as LoadWordList read.
        ErrorsUi ui;
        CMyDoc doc;
        doc.SetUiServices(&ui);
        EXPECT_TRUE(doc.OnOpenDocument(file)) << file;
        EXPECT_TRUE(ui.errors.empty()) << file;
        EXPECT_EQ(doc.m_composition.m_words.size(), loaded->words.size()) << file;
    }
}

TEST(KelvSamples, BadFilesAreRefusedWithTheByteOffsetWhereTheyFail) {
    const auto files = FilesIn("bad");
    EXPECT_GE(files.size(), 4u);
    for (const auto& file : files) {
        const auto bytes = ReadBytes(file);
        auto loaded = LoadWordList(bytes);
        ASSERT_FALSE(loaded.ok()) << file;
        const auto& error = loaded.error();
        // Every refusal must carry an offset no larger than the file, and the message must end
        // with that same offset.
        ASSERT_TRUE(error.offset) << file;
        EXPECT_LE(*error.offset, bytes.size()) << file;
        EXPECT_THAT(error.message, ::testing::EndsWith(" at byte offset " + std::to_string(*error.offset))) << file;

        ErrorsUi ui;
        CMyDoc doc;
        doc.SetUiServices(&ui);
        EXPECT_FALSE(doc.OnOpenDocument(file)) << file;
        // The user reads the file's name and what is wrong, not the offset.
        const std::string wrong = error.fault == platform::ReadFault::EndOfData
                                      ? "ends too early, at byte " + std::to_string(bytes.size()) +
                                            ": part of the document is missing."
                                      : "is not a document of this program, or it is damaged.";
        // Exactly one error is shown, naming the file. Data that ends early reports the file's
        // size; any other fault gets the plain format message.
        EXPECT_THAT(ui.errors, ::testing::ElementsAre("Unexpected file format.\n\"" + file.filename().string() +
                                                      "\" " + wrong))
            << file;
    }
}
