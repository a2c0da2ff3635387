#pragma once

#include <cstdint>
#include <string>

// One entry of the high-score list: a player name (8-bit text) and a score that never changes.
class TScore {
public:
    explicit TScore(std::int32_t score);

    void SetName(std::string newName);
    std::string GetName() const;
    std::int32_t GetScore() const;

private:
    std::string name;
    std::int32_t score;
};
