#pragma once
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

// What the window census finds wrong in one window, read from the live widget tree as the user gets it:
// the control (a name a reader finds it by), the check it failed and the numbers behind the verdict.
struct TFalhaJanela {
    QString Controle;
    QString Verificacao;
    QString Detalhe;
};

// The checks, by the words the census prints.
namespace Verificacoes {
inline const char* const ForaDoPai = "fora do pai";
inline const char* const SemTamanho = "sem tamanho";
inline const char* const Sobreposto = "sobreposto";
inline const char* const TextoCortado = "texto cortado";
inline const char* const ForaDaTela = "fora da tela";
inline const char* const LongeDoDono = "longe do dono";
} // namespace Verificacoes

// Every visible control of the window: it lies inside its parent (so, level by level, inside the
// window's client area) with a size of its own, overlaps no visible sibling, and shows its whole text.
std::vector<TFalhaJanela> VerificaControles(const QWidget& janela);

// The window's frame lies inside the screen's work area.
std::vector<TFalhaJanela> VerificaNaTela(const QString& janela, const QRect& moldura, const QRect& areaTela);

// A message box lies over the window that raised it: its centre inside that window's frame.
std::vector<TFalhaJanela> VerificaSobreDono(const QString& caixa, const QRect& moldura, const QRect& molduraDono);

// What a control's text needs against the room the control gives it, when the control shows text of its
// own (a label, a button, a check box, a radio button, a group box title, a tab, a line edit); nothing
// when it shows none or the text fits.
std::optional<QString> TextoCortado(const QWidget& controle);

// The control as the census names it: its object name (or class) with its class and text.
QString NomeControle(const QWidget& controle);

// The text a control shows, as a user reads it (mnemonic ampersands gone); empty when it shows none.
QString TextoVisivel(const QWidget& controle);
