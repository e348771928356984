/*
 * Holds the Portuguese captions and messages of printing as inline constants, so the including
 * files share one object per text. Texts with %1 or %2 are patterns to be filled with
 * QString::arg, and an ampersand marks the letter that works as the Alt shortcut. The causes are
 * fragments meant to be set into the detail patterns, so their form depends on those patterns.
 */
#pragma once
#include <QString>

// The texts of the printing windows, kept beside them.
namespace TextosImpressao {

// Job title after the program's title, without a separator: "Vinhetarium 2.3Página 3".
inline const QString TituloFolha = QStringLiteral("Página %1");
// A printer that refuses a job or a page.
inline const QString FalhaImpressora = QStringLiteral("Não foi possível imprimir na impressora escolhida.");
// What went wrong, on the line after FalhaImpressora: the file or the printer, and the cause.
inline const QString DetalheArquivo = QStringLiteral("Arquivo %1: %2.");
// %1 is the name and %2 the cause. arg(a, b) fills both in one pass, while chained calls would
// take a %2 inside the name for a marker.
inline const QString DetalheImpressora = QStringLiteral("Impressora %1: %2.");
// A whole sentence with capital and full stop, unlike the causes below, which finish another
// sentence.
inline const QString SemImpressora = QStringLiteral("Nenhuma impressora disponível.");
// The causes start in lower case and have no full stop, because the pattern supplies the colon
// before and the stop after: "Arquivo a.pdf: a pasta não existe."
inline const QString CausaSemArquivo = QStringLiteral("nenhum arquivo foi escolhido");
inline const QString CausaPastaInexistente = QStringLiteral("a pasta não existe");
inline const QString CausaEUmaPasta = QStringLiteral("é uma pasta, não um arquivo");
// A link is refused even if it leads to a regular file, so the text also says what to choose
// instead.
inline const QString CausaLinkSimbolico = QStringLiteral("é um link simbólico; escolha o próprio arquivo");
// For what is neither a folder nor a regular file, such as a FIFO.
inline const QString CausaNaoArquivoComum = QStringLiteral("não é um arquivo comum");
// Speaks of the folder, not the file: the print is first written as a new file beside the chosen
// one, which needs the right to create files there.
inline const QString CausaSemPermissao = QStringLiteral("sem permissão para gravar nesta pasta");
inline const QString CausaSomenteLeitura = QStringLiteral("o disco é somente leitura");
inline const QString CausaDiscoCheio = QStringLiteral("não há espaço no disco");
inline const QString CausaNaoAbriu = QStringLiteral("o arquivo não pôde ser aberto");
inline const QString CausaIncompleto = QStringLiteral("o arquivo não foi gravado por inteiro");
inline const QString CausaTrabalhoRecusado = QStringLiteral("a impressora recusou o trabalho");
inline const QString CausaPaginaRecusada = QStringLiteral("a impressora recusou uma nova folha");
// A print to a file stopped by Cancel leaves no file.
inline const QString ArquivoNaoGravado = QStringLiteral("Impressão cancelada: o arquivo %1 não foi gravado.");
// Sheet counter: "2 de 5".
inline const QString ContadorFolhas = QStringLiteral("%1 de %2");

// Preview window.
inline const QString TituloPrevia = QStringLiteral("Visualizar Impressão");
// The toolbar hints have no ampersand, so they define no shortcut; the caption LegendaFecha does.
inline const QString DicaPaginaInteira = QStringLiteral("Visualizar Página Inteira");
inline const QString DicaTelaCheia = QStringLiteral("Visualizar Tela Cheia");
// Same words as TamanhoOriginal further down, but a constant of its own, so either can change
// alone.
inline const QString DicaTamanhoOriginal = QStringLiteral("Tamanho Original");
inline const QString DicaAproximar = QStringLiteral("Aproximar");
inline const QString DicaAfastar = QStringLiteral("Afastar");
inline const QString DicaPrimeiraPagina = QStringLiteral("Primeira Página");
inline const QString DicaPaginaAnterior = QStringLiteral("Página Anterior");
inline const QString DicaProximaPagina = QStringLiteral("Próxima Página");
inline const QString DicaUltimaPagina = QStringLiteral("Última Página");
inline const QString DicaConfiguracoes = QStringLiteral("Configurações de Impressão");
inline const QString DicaImprimir = QStringLiteral("Imprimir HQ");
inline const QString LegendaFecha = QStringLiteral("&Fecha");

// Print dialog.
inline const QString TituloImpressao = QStringLiteral("Imprimir História");
inline const QString GrupoPaginas = QStringLiteral("Páginas");
// The shortcut letters of this dialog are T, A, I, S, D, E and P, each used once. A new caption
// needs another letter, or Alt with that letter becomes ambiguous.
inline const QString Todas = QStringLiteral("&Todas");
inline const QString PaginaAtual = QStringLiteral("Página &Atual");
inline const QString Intervalo = QStringLiteral("&Intervalo");
// The Portuguese "to" between the two ends of the range, as in "2 a 5".
inline const QString RotuloA = QStringLiteral("a");
inline const QString Selecao = QStringLiteral("&Seleção");
inline const QString PapelParaDesenho = QStringLiteral("Papel para &Desenho");
inline const QString Previa = QStringLiteral("Prévia");
// The mark sits inside the word, making E the shortcut.
inline const QString OpcoesImpressao = QStringLiteral("Opçõ&es Impressão");
inline const QString Propriedades = QStringLiteral("&Propriedades");
inline const QString PreenchaInicial = QStringLiteral("Preencha o intervalo inicial.");
inline const QString PreenchaFinal = QStringLiteral("Preencha o intervalo final.");
// The limit named here is the number of pages in the book, not of sheets.
inline const QString FinalExcede = QStringLiteral("Página Final excede o total de páginas na HQ.");

// Print settings dialog.
inline const QString TituloConfiguraPagina = QStringLiteral("Configurar Impressão da Página");
inline const QString TamanhoImagem = QStringLiteral("Tamanho da Imagem");
inline const QString TamanhoOriginal = QStringLiteral("Tamanho Original");
inline const QString AreaImpressao = QStringLiteral("Área para Impressão");
// A lone percent sign is plain text to arg, which looks for a digit after it.
inline const QString Porcento = QStringLiteral("%");
inline const QString ManterProporcao = QStringLiteral("Manter Proporção");
inline const QString FormatoImpressao = QStringLiteral("Formato de Impressão");
inline const QString UmaPagina = QStringLiteral("Uma Página por Folha");
inline const QString DuasPaginas = QStringLiteral("Duas Páginas por Folha");
inline const QString RedimensionamentoOtimo = QStringLiteral("&Redimensionamento Ótimo");
inline const QString AlinhamentoHorizontal = QStringLiteral("Alinhamento Horizontal");
inline const QString Esquerda = QStringLiteral("Esquerda");
inline const QString Direita = QStringLiteral("Direita");
inline const QString Centralizado = QStringLiteral("Centralizado");
inline const QString AlinhamentoVertical = QStringLiteral("Alinhamento Vertical");
// The vertical set has words only for top and bottom; Centralizado above fits either direction.
inline const QString Acima = QStringLiteral("Acima");
inline const QString Abaixo = QStringLiteral("Abaixo");
inline const QString VisualizacaoPagina = QStringLiteral("Visualização da Página");

// Drawing paper dialog.
inline const QString TituloPapel = QStringLiteral("Imprimir Papel Para Desenho");
// The unit must agree with TMotorImpressao::PreparaPapelParaDesenho, which takes its margins in
// centimetres.
inline const QString UsarMargem = QStringLiteral("Usar Margem [em cm]");
inline const QString MargemEsquerda = QStringLiteral("Margem Esquerda");
inline const QString MargemInferior = QStringLiteral("Margem Inferior");
inline const QString MargemSuperior = QStringLiteral("Margem Superior");
inline const QString MargemDireita = QStringLiteral("Margem Direita");
inline const QString NumeroCopias = QStringLiteral("Número de Cópias");
inline const QString Configurar = QStringLiteral("Configurar");

} // namespace TextosImpressao
