/*
 * Holds the captions of the page windows as constants with an '&' before the shortcut letter.
 * Being `inline`, each is one object shared by the .cpp files that include the header; a plain
 * namespace-level const would give each file its own copy. Names such as Imagem and Largura are
 * ordinary words, so a local or member of the same name hides them unless they are qualified.
 */
#pragma once
#include <QString>

// The captions of the page dialog, the page resize dialog and the layout chooser.
namespace TextosPagina {
inline const QString TituloEditarPagina = QStringLiteral("Editar Página");
// The marked letters from here to the first blank line are F, D, A, B, U, T and L, none of them
// twice; a new caption should keep it so.
inline const QString AbaFundo = QStringLiteral("&Fundo");
inline const QString AbaDimensoes = QStringLiteral("&Dimensões");
inline const QString AbaAjustes = QStringLiteral("&Ajustes");
inline const QString MargemEsquerda = QStringLiteral("Margem Esquerda");
inline const QString MargemDireita = QStringLiteral("Margem Direita");
inline const QString MargemSuperior = QStringLiteral("Margem Superior");
inline const QString MargemInferior = QStringLiteral("Margem Inferior");
inline const QString NomePagina = QStringLiteral("Nome da Página");
// Promises the user that %N stands for the page number, so it must change together with the code
// that expands the macro. QString::arg leaves %N alone, as it replaces only numbered markers such
// as %1.
inline const QString DicaNomePagina = QStringLiteral("Macro: %N = Número da Página");
inline const QString CorBorda = QStringLiteral("Cor &Borda");
// Marks U because F already opens the "&Fundo" tab.
inline const QString CorFundo = QStringLiteral("Cor F&undo");
inline const QString EstiloBorda = QStringLiteral("Estilo Borda");
inline const QString Espessura = QStringLiteral("Espessura");
inline const QString Imagem = QStringLiteral("Imagem");
inline const QString Troca = QStringLiteral("&Troca");
inline const QString Limpa = QStringLiteral("&Limpa");
inline const QString Largura = QStringLiteral("Largura");
inline const QString Altura = QStringLiteral("Altura");
inline const QString ManterProporcao = QStringLiteral("Manter Proporção");
inline const QString TamanhoReal = QStringLiteral("Tamanho Real");
inline const QString PelaLargura = QStringLiteral("Redimensionar pela Largura");
inline const QString PelaAltura = QStringLiteral("Redimensionar pela Altura");
inline const QString UnidadeMedida = QStringLiteral("Un. Medida");
inline const QString DPI = QStringLiteral("DPI");
inline const QString Orientacao = QStringLiteral("Orientação");
inline const QString Dimensoes = QStringLiteral("Dimensões");
inline const QString Retrato = QStringLiteral("Retrato");
inline const QString Paisagem = QStringLiteral("Paisagem");
inline const QString MostraPrevia = QStringLiteral("Mostra Prévia");
inline const QString Pagina = QStringLiteral("Página");
// Fonte isn't a typeface here: this text and the next name a drawing sheet and the page's
// background picture.
inline const QString FonteA4 = QStringLiteral("Folha para Desenho [A4, A3]");
inline const QString FonteImagemFundo = QStringLiteral("Imagem de Fundo da Página");

inline const QString TituloRedimensionar = QStringLiteral("Redimensionar Página");
inline const QString Porcentagem = QStringLiteral("Porcentagem");
inline const QString RedimensionamentoOtimo = QStringLiteral("&Redimensionamento Ótimo");

inline const QString TituloLeiaute = QStringLiteral("Seleção de Leiaute da Página");
inline const QString TamanhoMargem = QStringLiteral("Tamanho Margem");
inline const QString TamanhoBorda = QStringLiteral("Tamanho da Borda do Quadrinho");
inline const QString ConfiguracoesMargem = QStringLiteral("Configurações de Margem");
} // namespace TextosPagina
