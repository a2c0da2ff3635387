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

}  // namespace

ScoreTable::ScoreTable() {
    Load();
}

ScoreTable::~ScoreTable() {
    if (unsaved) {
        Save();
    }
}

void ScoreTable::Load() {
    entries.clear();
    unsaved = false;
    Registry store;
    if (store.OpenKey(ScoreKey, false) != OpenResult::Opened) {
        return;
    }
    const std::optional<std::int32_t> count = store.ReadInteger("Count");
    if (!count) {
        return;
    }
    for (std::int32_t i = 0; i < *count; ++i) {
        const std::string index = std::to_string(i);
        const std::optional<std::int32_t> score = store.ReadInteger("Score" + index);
        if (!score) {
            return;
        }
        auto entry = std::make_unique<TScore>(*score);
        std::optional<std::string> name = ReadName(store, "Name" + index);
        if (!name) {
            return;
        }
        entry->SetName(std::move(*name));
        entries.push_back(std::move(entry));
    }
}

void ScoreTable::Save() {
    Registry store;
    if (store.OpenKey(ScoreKey, true) != OpenResult::Opened) {
        return;
    }
    if (!store.WriteDword("Count", static_cast<std::uint32_t>(GetCount()))) {
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string index = std::to_string(i);
        if (!store.WriteString("Name" + index, entries[i]->GetName()) ||
            !store.WriteDword("Score" + index,
                              static_cast<std::uint32_t>(entries[i]->GetScore()))) {
            return;
        }
    }
    // A commit that failed left the store as it was: the list still waits to be written.
    unsaved = !store.CloseKey();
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
    entries.push_back(std::move(entry));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->GetScore() > b->GetScore(); });
    if (entries.size() > MaxEntries) {
        entries.resize(MaxEntries);
    }
    unsaved = true;
}

void ScoreTable::Enter(std::unique_ptr<TScore> entry) {
    Load();
    Add(std::move(entry));
    Save();
}
