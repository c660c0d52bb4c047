#pragma once
#include <vector>

#include "Scripts/MiniGames/Tracing/HijaiyahLetterData.h"

// The tracing game's letters: assets/tracing/letters.json lists them in order, each with its name,
// its isolated form (which tools/letter-pictures renders), its picture (a committed PNG, white with
// the letter's shape as alpha, also the tracing mask) and its spoken name (rendered by
// tools/make-voices from assets/dialog/tracing_letters.json). A damaged entry is reported with its
// path and field; a missing picture or voice leaves that part of the letter unset.
namespace scenes::content {

std::vector<Tukavio::MiniGames::Tracing::HijaiyahLetterData> HijaiyahLetters();

}  // namespace scenes::content
