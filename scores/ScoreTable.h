#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scores/Score.h"

// The list of best results, kept in the user's store under Software\Quenlar\Tesmo\Score:
// "Count" (REG_DWORD), then "Name<i>" (REG_SZ) and "Score<i>" (REG_DWORD) for i from 0.
// Loaded when constructed. A loaded list keeps the stored order and length until the first Add
// sorts it (highest first) and cuts it to ten. Destroying the table saves it only when it holds
// something not yet written, so that a copy of the game that took no new entry never writes its
// old list over the entries of another copy.
class ScoreTable {
public:
    static constexpr std::size_t MaxEntries = 10;

    ScoreTable();
    ~ScoreTable();

    ScoreTable(const ScoreTable&) = delete;
    ScoreTable& operator=(const ScoreTable&) = delete;

    // Store failures are quiet: a load keeps the entries read before the failure, a save the
    // values written before it.
    void Load();
    void Save();

    std::int32_t GetCount() const;
    // index: 0 to GetCount() - 1.
    const TScore& GetEntry(std::int32_t index) const;
    // The score of the first and of the last entry; 0 for an empty table.
    std::int32_t GetBest() const;
    std::int32_t GetLowest() const;
    void Add(std::unique_ptr<TScore> entry);
    // A new result as the player enters it: the list is read again from the store, so that the
    // entries another running copy has written since are kept, the entry is added and the list is
    // written at once.
    void Enter(std::unique_ptr<TScore> entry);

private:
    std::vector<std::unique_ptr<TScore>> entries;
    bool unsaved = false;
};
