/*
 * Holds the Portuguese texts of the export dialogs, their messages and their failure reasons as
 * inline constants, so every source file including this header shares the same objects. Some are
 * used as they stand, while those with %1 or %2 must be filled in before they are shown. The
 * accented letters are compiled into UTF-16 literals, so the file must stay in the encoding the
 * compiler reads.
 */
#pragma once
#include <QString>

// The texts of the export windows.
namespace TextosExportacao {
inline const QString TituloImagem = QStringLiteral("Transformar em Imagem");
inline const QString TituloHTML = QStringLiteral("Transformar em HTML");
inline const QString TamanhoImagem = QStringLiteral("Tamanho da Imagem");
// In a Qt button text "&" makes the next letter the Alt shortcut, here Alt+C. The options below
// use P, T, A, I, S and R, so a new one in the same window needs another letter.
inline const QString Porcentagem = QStringLiteral("Por&centagem");
inline const QString EmPixels = QStringLiteral("Em &Pixels");
inline const QString Largura = QStringLiteral("Largura");
inline const QString Altura = QStringLiteral("Altura");
// No "&" here, so this label doesn't compete with Porcentagem for Alt+C.
inline const QString RotuloPorcentagem = QStringLiteral("Porcentagem");
inline const QString ManterProporcao = QStringLiteral("Manter Proporção");
inline const QString Paginas = QStringLiteral("Páginas");
inline const QString Todas = QStringLiteral("&Todas");
inline const QString PaginaAtual = QStringLiteral("Página &Atual");
inline const QString Intervalo = QStringLiteral("&Intervalo");
inline const QString A = QStringLiteral("a");
inline const QString Selecao = QStringLiteral("&Seleção");
inline const QString NomeImagem = QStringLiteral("Nome da Imagem");
// These macros are letters, not numbered places, so QString::arg leaves them alone.
inline const QString DicaMacros =
    QStringLiteral("Macros: %P = Nome da Página, %N = Número da Página, %H = Nome da História");
inline const QString FormatoImagem = QStringLiteral("Formato da Imagem");
inline const QString Bitmap = QStringLiteral("Bitmap");
inline const QString JPEG = QStringLiteral("JPEG");
inline const QString RedimensionamentoOtimo = QStringLiteral("&Redimensionamento Ótimo");

inline const QString SemPaginas = QStringLiteral("Sua HQ não possui páginas!");
inline const QString PreenchaNome = QStringLiteral("Preencha o nome da imagem.");
inline const QString PreenchaInicial = QStringLiteral("Preencha o intervalo inicial.");
inline const QString PreenchaFinal = QStringLiteral("Preencha o intervalo final.");
inline const QString FinalExcede = QStringLiteral("Página Final excede o total de páginas na HQ.");
inline const QString SelecioneLeiaute = QStringLiteral("Selecione o leiaute desejado.");

inline const QString ProgressoImagem = QStringLiteral("Convertendo em imagem, aguarde...");
inline const QString ProgressoHTML = QStringLiteral("Convertendo em HTML, aguarde...");
inline const QString FalhaImagem = QStringLiteral("Falha ao converter em imagem");
inline const QString FalhaHTML = QStringLiteral("Falha ao converter a página.");
inline const QString ArquivosNaoConvertidos = QStringLiteral("Os seguintes arquivos não puderam ser convertidos");

// Why a file of an export was not written.
inline const QString NomeRecusado = QStringLiteral("o nome não serve para um arquivo");
inline const QString NomeRepetido = QStringLiteral("outra página desta exportação já tem esse nome");
inline const QString PaginaNaoDesenhada = QStringLiteral("a página não pôde ser desenhada");
inline const QString LeiauteNaoAceito = QStringLiteral("o leiaute %1 não é um arquivo HTML ou texto (.html, .htm, .txt)");
// Two values go in here. Chained arg calls would also replace a "%2" found inside the first value,
// while arg(a, b) fills both in one pass.
inline const QString LeiauteIlegivel = QStringLiteral("o leiaute %1 não pôde ser lido: %2");
inline const QString ImagemBotaoIlegivel = QStringLiteral("a imagem do botão %1 não pôde ser copiada: %2");
} // namespace TextosExportacao
