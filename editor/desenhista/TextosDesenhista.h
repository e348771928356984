/*
 * Keeps the Portuguese wording that the editor window and its small dialogs show: captions, hints,
 * menu items, messages and file dialog texts. They are inline constants, so sources that include
 * the header share one object per text. An ampersand marks the access key of a caption, and Qt
 * leaves it out when it draws the text on a button or in a menu.
 */
#pragma once
#include <QString>

// The texts of the custom balloon editor and of its small windows.
namespace TextosDesenhista {
inline const QString TituloEditor = QStringLiteral("Edição de Balão Personalizado");
inline const QString UsaGrid = QStringLiteral("Usa &Grid");
inline const QString NivelGrid = QStringLiteral("Nível Grid");
inline const QString Limpa = QStringLiteral("&Limpa");
// The standard file dialogs take this text and Carrega as their titles after cutting the first
// character, so the ampersand has to stay in front: "&Grava" becomes "Grava".
inline const QString Grava = QStringLiteral("&Grava");
inline const QString Carrega = QStringLiteral("&Carrega");
inline const QString Fecha = QStringLiteral("&Fecha");
// Qt reads the pattern between the parentheses and shows the whole text as the filter's name. The
// pattern has to agree with Extensao.
inline const QString Filtro = QStringLiteral("Balão Personalizado (*.bap)");
inline const QString Extensao = QStringLiteral(".bap");

inline const QString DicaSeta = QStringLiteral("Seta Para Seleção");
inline const QString DicaReta = QStringLiteral("Reta");
inline const QString DicaElipse = QStringLiteral("Elipse");
inline const QString DicaRetangulo = QStringLiteral("Retângulo");
inline const QString DicaCurva = QStringLiteral("Curva");
inline const QString DicaTexto = QStringLiteral("Região da Fonte");
inline const QString DicaFecha = QStringLiteral("Junta as Retas");
inline const QString DicaPreenchimento = QStringLiteral("Preenchimento");
inline const QString DicaDesenha = QStringLiteral("Atualiza");
inline const QString DicaVisualiza = QStringLiteral("Visualiza");

// The four items share one menu, so their access keys must differ: F, T, E and P.
inline const QString MenuTrazerFrente = QStringLiteral("Trazer Pra &Frente");
inline const QString MenuJogarTras = QStringLiteral("Jogar Pra &Trás");
inline const QString MenuExcluir = QStringLiteral("&Excluir");
inline const QString MenuPropriedades = QStringLiteral("&Propriedades");

inline const QString ArquivoGerado = QStringLiteral("Arquivo Gerado com Sucesso!");
inline const QString ArquivoCarregado = QStringLiteral("Arquivo Carregado com Sucesso!");
inline const QString SoUmTexto = QStringLiteral(
    "Já existe um componente de Texto na área de edição. Só é permitido um componente de texto por vez.");

inline const QString TituloPropriedades = QStringLiteral("Propriedades");
inline const QString Vertice = QStringLiteral("Vértice");
inline const QString VerticeInicio = QStringLiteral("Vértice Início");
inline const QString VerticeFim = QStringLiteral("Vértice Fim");
inline const QString VerticeControle1 = QStringLiteral("Vértice Controle 1");
inline const QString VerticeControle2 = QStringLiteral("Vértice Controle 2");
inline const QString RotuloX = QStringLiteral("X");
inline const QString RotuloY = QStringLiteral("Y");

inline const QString TituloVisualiza = QStringLiteral("Visualiza Poligono");
inline const QString TituloInspetor = QStringLiteral("Inspetor de Objetos");
} // namespace TextosDesenhista
