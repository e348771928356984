/*
 * Holds the viewer's Portuguese texts as inline constants, so the whole program shares one copy of
 * each. An ampersand marks a menu entry's shortcut letter, and %1 and %2 are places to be filled
 * with QString::arg.
 */
#pragma once
#include <QString>

// The viewer's captions, hints and messages.
namespace TextosVisualizador {
inline const QString Titulo = QStringLiteral("Visualizar HQ");
// Takes two values, %1 first; the next text has room for one only, and a second arg() on it would
// just log a warning.
inline const QString TituloPagina = QStringLiteral("Visualizando %1 - %2");
inline const QString TituloSemPagina = QStringLiteral("Visualizando %1");
// Filled with 3 and 12 it reads "3 de 12".
inline const QString ContadorPagina = QStringLiteral("%1 de %2");
// Has no place to fill, so it is shown as it stands.
inline const QString SemPagina = QStringLiteral("--");
// The four top captions use E, P, F and S. Letters on one menu level should differ, or the key
// only moves between the entries that share it.
inline const QString MenuExibir = QStringLiteral("&Exibir");
inline const QString MenuPagina = QStringLiteral("&Página");
inline const QString MenuFerramentas = QStringLiteral("&Ferramentas");
inline const QString MenuSair = QStringLiteral("&Sair");
inline const QString ConfirmaSair = QStringLiteral("Confirma &Sair");
inline const QString BarraAtalhos = QStringLiteral("&Barra de Atalhos");
inline const QString PreviaPaginas = QStringLiteral("&Prévia das Páginas");
// The shortcut is the m because P belongs to Próxima Página.
inline const QString PrimeiraPagina = QStringLiteral("Pri&meira Página");
inline const QString PaginaAnterior = QStringLiteral("Página &Anterior");
inline const QString ProximaPagina = QStringLiteral("&Próxima Página");
inline const QString UltimaPagina = QStringLiteral("&Última Página");
inline const QString IrParaPagina = QStringLiteral("&Ir Para Página...");
inline const QString ExcluiPagina = QStringLiteral("&Exclui Página");
inline const QString Recalcular = QStringLiteral("&Recalcular");
inline const QString TransformarEmImagem = QStringLiteral("Transformar em &Imagem");
inline const QString ImprimirPagina = QStringLiteral("&Imprimir Página");
inline const QString TransformarEmHTML = QStringLiteral("Transformar em &HTML");
// No ampersands from here on: a hint or message would show one as an ordinary character.
inline const QString MaisZoom = QStringLiteral("Aproximar Imagem");
inline const QString MenosZoom = QStringLiteral("Afastar Imagem");
inline const QString Sair = QStringLiteral("Fechar");
inline const QString DicaPrevias = QStringLiteral("Exibir Prévia das Páginas");
inline const QString DicaImprimir = QStringLiteral("Imprimir Seleção de Imagens");
inline const QString DicaConverter = QStringLiteral("Converter Seleção para Imagens em Arquivo");
inline const QString DicaRecalcular = QStringLiteral("Recalcular Dimensões para Visualização");
inline const QString DicaRemover = QStringLiteral("Excluir Páginas Selecionadas");
inline const QString DicaRemoverAtual = QStringLiteral("Excluir Página Atual");
inline const QString DicaConverterAtual = QStringLiteral("Converter Página Atual para Imagem em Arquivo");
inline const QString DicaImprimirAtual = QStringLiteral("Imprimir Página Atual");
inline const QString DicaIrPara = QStringLiteral("Ir Para Página...");
inline const QString DicaPrimeira = QStringLiteral("Primeira Página");
inline const QString DicaAnterior = QStringLiteral("Página Anterior");
inline const QString DicaProxima = QStringLiteral("Próxima Página");
inline const QString DicaUltima = QStringLiteral("Última Página");
// Two separate questions, so the user sees whether one page or the whole selection is about to go.
inline const QString ConfirmaExcluirAtual = QStringLiteral("Confirma excluir a página atual?");
inline const QString ConfirmaExcluirSelecionadas = QStringLiteral("Confirma excluir as páginas selecionadas?");
inline const QString FalhaDesenhar = QStringLiteral("Não há memória para mostrar esta página.");
} // namespace TextosVisualizador
