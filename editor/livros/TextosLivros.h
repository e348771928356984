/*
 * Keeps the Portuguese captions, hints and messages as inline constants, so every source that
 * includes the header shares one object per text. QStringLiteral lays the characters out at
 * compile time, so no conversion from the source encoding happens while the program runs.
 */
#pragma once
#include <QString>

// The captions of the book dialog, the options and the folder picker, kept beside them so the windows
// of the book's own settings read their texts from one place.
namespace TextosLivros {
inline const QString TituloCriarHQ = QStringLiteral("Criar Nova HQ");
inline const QString TituloEditarHQ = QStringLiteral("Editar HQ");
inline const QString RotuloNomeHQ = QStringLiteral("Nome da HQ");
inline const QString RotuloGenero = QStringLiteral("Gênero");
inline const QString RotuloAutor = QStringLiteral("Autor");
inline const QString RotuloAno = QStringLiteral("Ano de Criação");
inline const QString RotuloPastaHQ = QStringLiteral("Pasta Destino da HQ");
inline const QString BotaoTrocar = QStringLiteral("&Trocar");
inline const QString BotaoPaginaPadrao = QStringLiteral("&Página Padrão");
inline const QString BotaoAdicionarImagens = QStringLiteral("Adicionar &Imagens à HQ");
inline const QString BotaoConfiguraImpressao = QStringLiteral("Con&figura Impressão");

inline const QString TituloOpcoes = QStringLiteral("Opções");
inline const QString RotuloTipoFormulario = QStringLiteral("Tipo de Formulário");
inline const QString TipoOriginal = QStringLiteral("Original");
inline const QString TipoPadraoWindows = QStringLiteral("Padrão Windows");
inline const QString LegendaModoFacil = QStringLiteral("&Modo Fácil");
inline const QString DicaModoFacil = QStringLiteral(
    "Estabelece uma forma mais simples de utilizar o Vinhetarium. Se você já está familiarizado com o "
    "funcionamento do programa, o ideal é desmarcar esta opção.");

inline const QString TituloSelecionaPasta = QStringLiteral("Seleção de Pasta");
inline const QString DicaCriaPasta = QStringLiteral("Cria Nova Pasta");
inline const QString TituloCriaPasta = QStringLiteral("Cria Nova Pasta");
inline const QString RotuloCriaPasta = QStringLiteral("Digite o nome da pasta");
// %1 is a QString::arg marker; a rewording has to keep it, or the folder's name is lost from the
// message.
inline const QString FalhaCriarPasta = QStringLiteral("Não foi possível criar a pasta %1.");
} // namespace TextosLivros
