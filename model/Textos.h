#pragma once
#include <QString>
#include <array>

// The user-interface text table: every text the user sees, in Brazilian Portuguese, in one place.
// Code refers to the named constants only, never to the literal texts. Each group below belongs to the
// area named in its heading; add new texts inside the group of the code that shows them.
namespace Textos {

// --- product, folders and shared lists ---
inline const QString NomeProduto = QStringLiteral("Vinhetarium");
inline const QString Versao = QStringLiteral("2.3");

// --- messages, dialogs and exceptions ---

// --- units, colours, choice lists and files ---

// --- property model and page components ---

// --- outlines and custom drawings ---

// --- pictures, panels and pages ---

// --- text boxes, arrows and balloons ---

// --- books and book settings ---

} // namespace Textos
