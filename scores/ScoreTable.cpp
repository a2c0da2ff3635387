#include "scores/ScoreTable.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/Registry.h"

namespace {

constexpr std::string_view ScoreKey = "Software\\Quenlar\\Tesmo\\Score";

// A missing name is empty text; one that is not text is a read failure. REG_EXPAND_SZ is taken
// as it is, unexpanded.
std::optional<std::string> ReadName(const Registry& store, const std::string& name) {
    const std::optional<RegValue> value = store.ReadValue(name);
    if (!value) {
        return std::string();
    }
    if (value->type != RegType::Sz && value->type != RegType::ExpandSz) {
        return std::nullopt;
    }
    const auto end = std::find(value->data.begin(), value->data.end(), 0);
    return std::string(value->data.begin(), end);
}

using Entries = std::vector<std::unique_ptr<TScore>>;

// The list of the open key, in stored order, up to the first read failure.
Entries ReadEntries(const Registry& store) {
    Entries entries;
    const std::optional<std::int32_t> count = store.ReadInteger("Count");
    if (!count) {
        return entries;
    }
    for (std::int32_t i = 0; i < *count; ++i) {
        const std::string index = std::to_string(i);
        const std::optional<std::int32_t> score = store.ReadInteger("Score" + index);
        if (!score) {
            break;
        }
        std::optional<std::string> name = ReadName(store, "Name" + index);
        if (!name) {
            break;
        }
        auto entry = std::make_unique<TScore>(*score);
        entry->SetName(std::move(*name));
        entries.push_back(std::move(entry));
    }
    return entries;
}

// "Count" first, then each pair; false at the first write the store refuses.
bool WriteEntries(Registry& store, const Entries& entries) {
    if (!store.WriteDword("Count", static_cast<std::uint32_t>(entries.size()))) {
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string index = std::to_string(i);
        if (!store.WriteString("Name" + index, entries[i]->GetName()) ||
            !store.WriteDword("Score" + index,
                              static_cast<std::uint32_t>(entries[i]->GetScore()))) {
            return false;
        }
    }
    return true;
}

// Sorted highest first and cut to the ten best.
void Insert(Entries& entries, std::unique_ptr<TScore> entry) {
    entries.push_back(std::move(entry));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->GetScore() > b->GetScore(); });
    if (entries.size() > ScoreTable::MaxEntries) {
        entries.resize(ScoreTable::MaxEntries);
    }
}

}  // namespace

ScoreTable::ScoreTable() {
    Load();
}

ScoreTable::~ScoreTable() {
    if (!waiting.empty()) {
        // Nobody is left to tell; the store says on standard error what it could not write.
        static_cast<void>(Save());
    }
}

void ScoreTable::Load() {
    Registry store;
    if (store.OpenKey(ScoreKey, false) != OpenResult::Opened) {
        entries.clear();
        return;
    }
    entries = ReadEntries(store);
}

WriteResult ScoreTable::Save(std::chrono::milliseconds lockWait) {
    if (waiting.empty()) {
        return {};
    }
    Registry store(StorePath(), lockWait);
    Entries written;
    bool complete = false;
    const WriteResult result = store.Transact(ScoreKey, [&](Registry& key) {
        written = ReadEntries(key);
        InsertWaiting(written);
        complete = WriteEntries(key, written);
        return complete;
    });
    if (result.status != WriteStatus::Written) {
        return result;
    }
    if (!complete) {
        return {WriteStatus::Failed, std::make_error_code(std::errc::invalid_argument)};
    }
    entries = std::move(written);
    waiting.clear();
    return result;
}

std::int32_t ScoreTable::GetCount() const {
    return static_cast<std::int32_t>(entries.size());
}

const TScore& ScoreTable::GetEntry(std::int32_t index) const {
    assert(index >= 0 && index < GetCount());
    return *entries[static_cast<std::size_t>(index)];
}

std::int32_t ScoreTable::GetBest() const {
    return entries.empty() ? 0 : entries.front()->GetScore();
}

std::int32_t ScoreTable::GetLowest() const {
    return entries.empty() ? 0 : entries.back()->GetScore();
}

void ScoreTable::Add(std::unique_ptr<TScore> entry) {
    waiting.push_back(*entry);
    Insert(entries, std::move(entry));
}

WriteResult ScoreTable::Enter(std::unique_ptr<TScore> entry, std::chrono::milliseconds lockWait) {
    Add(std::move(entry));
    const WriteResult result = Save(lockWait);
    if (enterListener) {
        enterListener(result);
    }
    return result;
}

void ScoreTable::Refresh() {
    Load();
    InsertWaiting(entries);
}

void ScoreTable::InsertWaiting(std::vector<std::unique_ptr<TScore>>& list) const {
    for (const TScore& entry : waiting) {
        Insert(list, std::make_unique<TScore>(entry));
    }
}
