#include "scores/Score.h"

#include <utility>

TScore::TScore(std::int32_t score) : score(score) {}

void TScore::SetName(std::string newName) {
    name = std::move(newName);
}

std::string TScore::GetName() const {
    return name;
}

std::int32_t TScore::GetScore() const {
    return score;
}
