#pragma once
#include "model/comum/Textos.h"

// The texts of the window family and the small shared dialogs, kept beside the rest of the text table
// (same namespace) until they move into it.
namespace Textos {

// --- window bases and own title bars ---
inline const QString DicaFechar = QStringLiteral("Fechar");
inline const QString DicaMaximizar = QStringLiteral("Maximizar");
inline const QString DicaRestaurar = QStringLiteral("Restaurar");
inline const QString DicaMinimizar = QStringLiteral("Minimizar");
inline const QString DicaBarraTarefas = QStringLiteral("Barra de Tarefas");
inline const QString MenuBandejaRestaurar = QStringLiteral("&Restaurar");
inline const QString MenuBandejaFechar = QStringLiteral("&Fechar");

// --- small shared dialogs ---
inline const QString TituloConfirma = QStringLiteral("Confirma");
inline const QString TituloProgresso = QStringLiteral("Progresso...");
inline const QString TituloEditandoTexto = QStringLiteral("Editando Texto");
inline const QString BotaoLimpa = QStringLiteral("&Limpa");

} // namespace Textos
