/*
 * Holds captions as constant UTF-16 strings for the windows to read. In captions that support it,
 * an '&' is Qt's mnemonic mark: "&Troca" shows as Troca and answers to Alt+T, and a literal
 * ampersand is written "&&". Two captions with the same letter active in one window make the
 * shortcut ambiguous, so a new caption needs a letter that is free there. The file has to stay in
 * UTF-8, or the accented letters change.
 */
#pragma once
#include <QString>

// The texts of the component dialogs, the image picker, the attach dialog and the page surface's
// menus, kept beside the dialogs that show them.
namespace Textos {

// --- component dialogs: shared part ---
inline const QString TituloPropriedadesComponente = QStringLiteral("Propriedades do Componente");
// The Rotulo texts carry no '&': a QLabel acts on the mark only when it has a buddy widget, and
// otherwise prints it.
inline const QString RotuloX = QStringLiteral("X");
inline const QString RotuloY = QStringLiteral("Y");
inline const QString RotuloLargura = QStringLiteral("Largura");
inline const QString RotuloAltura = QStringLiteral("Altura");
inline const QString RotuloNomeComponente = QStringLiteral("Nome do Componente");
// The colour captions mark different letters, so they can share a window: R here, P in "Cor
// Trans&parente", N in "Cor Fo&nte" and B in "Cor &Borda".
inline const QString LegendaCor = QStringLiteral("Co&r");
inline const QString AbaConfiguracao = QStringLiteral("Con&figuração");
inline const QString RotuloUnidadeMedida = QStringLiteral("Un. Medida");
inline const QString RotuloDPI = QStringLiteral("DPI");
inline const QString LegendaMostraPrevia = QStringLiteral("Mostra Prévia");

// --- picture dialog ---
inline const QString TituloPropriedadesImagem = QStringLiteral("Propriedades da Imagem");
inline const QString GrupoImagem = QStringLiteral("Imagem");
inline const QString BotaoTroca = QStringLiteral("&Troca");
inline const QString GrupoCorTransparente = QStringLiteral("Cor Trans&parente");
inline const QString GrupoTipoTransparencia = QStringLiteral("Tipo Transparência");
inline const QString ItemNaoTransparente = QStringLiteral("Não Transparente");
inline const QString ItemAutomatico = QStringLiteral("Automático");
inline const QString ItemManual = QStringLiteral("Manual");
inline const QString AbaImagem = QStringLiteral("&Imagem");
inline const QString GrupoRedimensionar = QStringLiteral("Redimensionar");
inline const QString BotaoPelaLargura = QStringLiteral("Pela &Largura");
inline const QString BotaoPelaAltura = QStringLiteral("Pela &Altura");
inline const QString BotaoTamanhoReal = QStringLiteral("Tamanho &Real");

// --- text dialog ---
inline const QString TituloPropriedadesTexto = QStringLiteral("Propriedades do Texto");
inline const QString GrupoCorFonte = QStringLiteral("Cor Fo&nte");
inline const QString AbaTexto = QStringLiteral("&Texto");
// Tooltips have no mnemonics, so an '&' in these three would appear on screen.
inline const QString DicaAlinharAcima = QStringLiteral("Alinhar Acima");
inline const QString DicaAlinharCentralizado = QStringLiteral("Alinhar Centralizado");
inline const QString DicaAlinharAbaixo = QStringLiteral("Alinhar Abaixo");
inline const QString RotuloTexto = QStringLiteral("Texto");
inline const QString RotuloNomeFonte = QStringLiteral("Nome Fonte");
inline const QString RotuloTamanho = QStringLiteral("Tamanho");
inline const QString GrupoEspacamento = QStringLiteral("Espaçamento");
inline const QString RotuloHorizontal = QStringLiteral("Horizontal");
inline const QString RotuloVertical = QStringLiteral("Vertical");
inline const QString RotuloEntreLinhas = QStringLiteral("Entre Linhas");
inline const QString LegendaTamanhoAutomatico = QStringLiteral("&Tamanho Automático");

// --- balloon and panel dialogs ---
inline const QString TituloPropriedadesBalao = QStringLiteral("Propriedades do Balão");
inline const QString TituloPropriedadesQuadrinho = QStringLiteral("Propriedades do Quadrinho");
inline const QString AbaFormato = QStringLiteral("&Formato");
inline const QString GrupoCorBorda = QStringLiteral("Cor &Borda");
inline const QString RotuloFormatoBalao = QStringLiteral("Formato do Balão");
inline const QString RotuloFormatoQuadrinho = QStringLiteral("Formato do Quadrinho");
inline const QString RotuloTipoBorda = QStringLiteral("Tipo de Borda");
inline const QString RotuloEspessura = QStringLiteral("Espessura");
inline const QString LegendaUsaSeta = QStringLiteral("Usa Seta");
inline const QString RotuloTipoSeta = QStringLiteral("Tipo de Seta");
// Reads the same as GrupoEspacamento but has its own constant, so the arrow's wording can change
// without touching the text dialog.
inline const QString RotuloEspacamentoSeta = QStringLiteral("Espaçamento");
inline const QString RotuloXInicio = QStringLiteral("X Início");
inline const QString RotuloYInicio = QStringLiteral("Y Início");
inline const QString RotuloXFim = QStringLiteral("X Fim");
inline const QString RotuloYFim = QStringLiteral("Y Fim");
inline const QString BotaoEditaPoligono = QStringLiteral("&Edita Polígono");
inline const QString RotuloArredondamento = QStringLiteral("Arredondamento");
// The shortcut letter is M, while TextosPagina::Limpa marks L for the same word; the two are not
// interchangeable.
inline const QString BotaoLimpa = QStringLiteral("Li&mpa");

// --- attach dialog ---
inline const QString TituloAssociarQuadrinho = QStringLiteral("Escolha o quadrinho que deseja associar");

// --- image picker ---
inline const QString TituloSelecionaImagem = QStringLiteral("Selecione a Imagem");
inline const QString BotaoLocalizar = QStringLiteral("&Localizar");
inline const QString BotaoAdicionarImagens = QStringLiteral("&Adicionar Imagens");
inline const QString MenuVisualiza = QStringLiteral("&Visualiza");
// Qt's file filter syntax: a description, then patterns in parentheses separated by spaces. Both
// cases are listed because matching may be case-sensitive; there "foto.jpg" and "FOTO.JPG" pass,
// but "Foto.Jpg" doesn't.
inline const QString FiltroImagens = QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.BMP *.JPG *.JPEG)");

// --- page surface menus ---
inline const QString MenuColar = QStringLiteral("Co&lar");
inline const QString MenuClonarPagina = QStringLiteral("&Clonar Página");
inline const QString MenuPropriedades = QStringLiteral("&Propriedades");
inline const QString MenuTrazerPraFrente = QStringLiteral("Trazer Pra &Frente");
inline const QString MenuJogarPraTras = QStringLiteral("Jogar Pra &Trás");
inline const QString MenuRecortar = QStringLiteral("&Recortar");
inline const QString MenuCopiar = QStringLiteral("&Copiar");
inline const QString MenuAssociarQuadrinho = QStringLiteral("&Associar ao Quadrinho");
inline const QString MenuDesassociarQuadrinho = QStringLiteral("&Desassociar do Quadrinho");
inline const QString MenuExcluir = QStringLiteral("&Excluir");

} // namespace Textos
