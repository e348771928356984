#pragma once

class QWidget;

// The dialogs place their controls by hand, in pixels, for the desktop's usual font of 9 points. A desktop
// that gives the program a larger font (its own setting, or a style sheet) would leave texts cut in those
// controls: as the old forms grew with the screen's text size, the controls placed by hand grow and move
// by the ratio of the window's font to that one (widths by the width of a line of text, heights by the
// height of a line), once, before the window first shows. At the usual font or a smaller one nothing
// changes. Controls in layouts are left to their layouts, which already see the font.
void EscalaParaFonte(QWidget& janela);

// For a window, or a part of one, that is sized by other means than its text (a drawing area of the
// author's size): EscalaParaFonte leaves it and what it holds as they are.
void DispensaEscalaParaFonte(QWidget& parte);
