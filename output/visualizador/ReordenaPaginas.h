#pragma once
#include <vector>

// The order of the pages after the selected thumbnails are dropped on item `alvo` (0-based): each
// element is the old 0-based index of the page now at that place. The selected pages are taken from
// the last down to the first and each is moved to `alvo` in turn, so pages dropped onto an earlier item
// keep their order and pages dropped onto a later one end up reversed. Dropping outside the strip, on a
// selected item or with nothing selected leaves the order as it was.
std::vector<int> OrdemAposSoltar(int quantidade, const std::vector<bool>& selecionados, int alvo);
