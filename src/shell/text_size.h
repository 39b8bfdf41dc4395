#pragma once
// The player's text size: 100, 125 or 150 per cent of every text the game draws, kept in the store
// "mirloxoptions", apart from the progress record and the deployment settings.
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/store/store.h"
#include "ui.h"

namespace mirlox {

inline constexpr int textSizes[] = {100, 125, 150};  // per cent, in the order the options row steps through
inline constexpr const char* optionsStore = "mirloxoptions";

// The stored text size; 100 where none is stored, and where what is stored is not one of textSizes (one log
// line).
int storedTextSize(Stores& stores, Log& log);
// Keeps `percent` in the store, beside whatever else it holds.
void keepTextSize(Stores& stores, int percent);
// The size after `percent`, round to the first.
int nextTextSize(int percent);
// "Text size 125 %": the options row's label.
std::string textSizeLabel(int percent);

}  // namespace mirlox

namespace mirlox {
// The options overlay's row that steps the text size on: it takes effect at once and is kept.
std::shared_ptr<StateButton> makeTextSizeRow(GameShell& shell, Box at);
}  // namespace mirlox
