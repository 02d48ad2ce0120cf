/*
 * Loads glyph images for a key range on an async task that splits the range over up to four
 * low-priority threads, and queues each task as a pending load. StoreLoadedImages waits on the
 * queued loads in queue order, stores each load's images under firstKey plus their index and
 * reports files that draw nothing playable. A lookup of a key that an unfinished load covers reads
 * that one file at once and records it in the load's readAhead set, and the load's own image later
 * replaces it. Glyph names and the path piece index are built on first use.
 */
#include "glyphs/glyph_catalogue.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string_view>
#include <system_error>
#include <future>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>
#include <thread>
#include <vector>

#include "glyphs/glyph_name_table.h"
#include "platform/base/paths.h"

namespace {

std::filesystem::path GlyphFile(const std::filesystem::path& folder, int key) {
    return folder / (std::string(GlyphFileBaseName(key)) + ".emf");
}

// A few threads read and parse the files of a key range at once, leaving
// the rest of the machine to the program's start-up.
constexpr unsigned kMaxLoadThreads = 4;

// Loading threads run below the interface thread's priority, so that the
// window's first paint does not wait for them on a busy machine.
constexpr int kLoaderNiceness = 5;

void YieldToTheInterface() { ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLoaderNiceness); }

std::vector<platform::gfx::Image> LoadImages(const std::filesystem::path& folder, int firstKey, int lastKey) {
    // One load at a time: the next pen's threads reuse the heaps the last
    // one's grew, and the interface thread competes with a few threads only.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    // Index i of the result belongs to key firstKey + i, so pen 01's keys 1 to 1750 give 1750
    // slots.
    const size_t count = size_t(lastKey - firstKey + 1);
    std::vector<platform::gfx::Image> images(count);
    // hardware_concurrency may report 0, so the clamp keeps at least one thread; 16 cores give 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxLoadThreads);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each worker lowers only its own thread's priority, the calling one included.
        YieldToTheInterface();
        // The atomic counter hands each index to exactly one thread, so every thread writes only
        // its own slots and the vector needs no lock.
        for (size_t i = next++; i < count; i = next++)
            images[i] = platform::gfx::Image(GlyphFile(folder, firstKey + int(i)));
    };
    std::vector<std::jthread> helpers;
    // The count starts at 1 because the calling thread is the first worker; the jthreads are
    // joined when helpers leaves scope.
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    return images;
}

// "kelvasha: 2 glyph files draw nothing ...: a.emf, b.emf", naming at most
// a few files.
std::string UnplayableLine(const std::vector<std::string>& files) {
    constexpr size_t kMostNamed = 8;
    std::string line = "kelvasha: " + std::to_string(files.size()) +
                       (files.size() == 1 ? " glyph file draws" : " glyph files draw") +
                       " nothing the program plays (text, EMF+ or unknown records):";
    // The first name follows a blank and later ones a comma; ten files give eight names and " and
    // 2 more".
    for (size_t i = 0; i < std::min(files.size(), kMostNamed); ++i) line += (i ? ", " : " ") + files[i];
    if (files.size() > kMostNamed) line += " and " + std::to_string(files.size() - kMostNamed) + " more";
    return line;
}

}  // namespace

std::filesystem::path GlyphCatalogue::Pen10Folder() { return platform::MapPenFolder(kPen10WindowsFolder); }

bool GlyphCatalogue::IsPen10Installed() {
    std::error_code ec;
    return std::filesystem::is_directory(Pen10Folder(), ec);
}

void GlyphCatalogue::LoadOnCreate(const std::filesystem::path& metaFilesFolder) {
    LoadPen01Glyphs(metaFilesFolder);
    m_lettInfo = LettInfoFile(metaFilesFolder / kLettInfoFileName);
}

void GlyphCatalogue::LoadPen01Glyphs(const std::filesystem::path& folder) {
    StartLoading(folder, kPen01FirstKey, kPen01LastKey);
}

void GlyphCatalogue::LoadPen10Glyphs(const std::filesystem::path& folder) {
    if (!m_bPen10Available) return;
    StartLoading(folder, kPen10FirstKey, kPen10LastKey);
}

void GlyphCatalogue::StartLoading(const std::filesystem::path& folder, int firstKey, int lastKey) {
    m_pendingLoads.push_back(
        {folder, firstKey, lastKey, std::async(std::launch::async, LoadImages, folder, firstKey, lastKey), {}});
}

void GlyphCatalogue::StoreLoadedImages() const {
    std::vector<std::string> unplayable;
    for (PendingLoad& load : m_pendingLoads) {
        // get blocks until the load finishes and can be called once per future, which is why the
        // queue is cleared afterwards.
        std::vector<platform::gfx::Image> images = load.images.get();
        for (size_t i = 0; i < images.size(); ++i) {
            if (images[i].DrawsNothingPlayable()) unplayable.push_back(images[i].Source());
            // This replaces any image that ReadAhead stored for the key, and a later load
            // overwrites an earlier one for a shared key.
            m_glyphImages.insert_or_assign(load.firstKey + int(i), std::move(images[i]));
        }
    }
    m_pendingLoads.clear();
    // Files are reported only when a reporter is set; otherwise the list is dropped.
    if (!unplayable.empty() && m_reportUnplayable) m_reportUnplayable(UnplayableLine(unplayable));
}

size_t GlyphCatalogue::GlyphImageCount() const {
    StoreLoadedImages();
    return m_glyphImages.size();
}

void GlyphCatalogue::BuildGlyphNames() const {
    for (const GlyphNameRow& row : kGlyphNameTable) m_glyphNames[row.key] = std::string("\"") + row.name;
}

GlyphCatalogue::PendingLoad* GlyphCatalogue::LoadInFlight(int key) const {
    const auto ready = [](const PendingLoad& load) {
        return load.images.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // When every load has finished, null sends the caller to StoreLoadedImages, which then needs
    // no wait.
    if (std::all_of(m_pendingLoads.begin(), m_pendingLoads.end(), ready)) return nullptr;
    const auto covers = [key](const PendingLoad& load) { return key >= load.firstKey && key <= load.lastKey; };
    // The search runs from the back to pick the newest covering load, the one whose images
    // StoreLoadedImages stores last.
    const auto last = std::find_if(m_pendingLoads.rbegin(), m_pendingLoads.rend(), covers);
    return last == m_pendingLoads.rend() ? nullptr : &*last;
}

const platform::gfx::Image& GlyphCatalogue::ReadAhead(PendingLoad& load, int key) const {
    // A key already read ahead is found in the map, so each file is read at most once per load.
    if (!load.readAhead.insert(key).second) return m_glyphImages.at(key);
    return m_glyphImages.insert_or_assign(key, platform::gfx::Image(GlyphFile(load.folder, key))).first->second;
}

const platform::gfx::Image* GlyphCatalogue::GetGlyphImage(int key) const {
    // Reading ahead stores no other load, so the window's first icons wait only for their own
    // files.
    if (PendingLoad* load = LoadInFlight(key)) return &ReadAhead(*load, key);
    StoreLoadedImages();
    auto it = m_glyphImages.find(key);
    return it == m_glyphImages.end() ? nullptr : &it->second;
}

void GlyphCatalogue::StoreGlyphImage(int key, platform::gfx::Image image) {
    StoreLoadedImages();
    m_glyphImages.insert_or_assign(key, std::move(image));
}

platform::Result<std::string_view> GlyphCatalogue::PathText() const { return m_lettInfo.Text(); }

platform::Result<std::string_view> GlyphCatalogue::PathPiece(const std::string& quotedName) const {
    // A failed text read leaves the index unbuilt, so each later call asks PathText again and gets
    // the same kept error.
    if (!m_pathPieces) {
        const platform::Result<std::string_view> text = PathText();
        if (!text.ok()) return text.error();
        if (m_glyphNames.empty()) BuildGlyphNames();
        // Every quoted name is indexed at once, so later pieces cost one map lookup.
        std::vector<std::string_view> names;
        names.reserve(m_glyphNames.size());
        for (const auto& entry : m_glyphNames) names.push_back(entry.second);
        m_pathPieces.emplace(*text, names);
    }
    return m_pathPieces->Piece(quotedName);
}

const std::string* GlyphCatalogue::GetGlyphName(int key) const {
    if (m_glyphNames.empty()) BuildGlyphNames();
    auto it = m_glyphNames.find(key);
    return it == m_glyphNames.end() ? nullptr : &it->second;
}
