#pragma once
#include "model/livro/TRegHqHTML.h"

class THQ;

// The HTML settings an export leaves in the book. A change marks the book modified, so closing the book
// asks to save them; the same settings change nothing.
void AplicaConfiguracaoHTML(THQ& hq, const TRegHqHTML& cfg);

// Each text cut to the length its field keeps in the book file.
void LimitaConfiguracaoHTML(TRegHqHTML& cfg);
