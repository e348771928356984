/*
 * Builds the message texts of the program's errors: those about a given file or folder put its
 * name in place of "%s" in a fixed text before the base class receives it.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/Textos.h"

EVinhetariumArquivoInvalido::EVinhetariumArquivoInvalido(const QString& arquivo)
    : EVinhetariumArquivo(QString(Textos::ArquivoInvalido).replace(QStringLiteral("%s"), arquivo))
{
}

EVinhetariumFalhaAoCarregar::EVinhetariumFalhaAoCarregar()
    : EVinhetariumArquivo(Textos::FalhaAoCarregar)
{
}

EVinhetariumCriarDiretorio::EVinhetariumCriarDiretorio(const QString& caminho)
    : Exception(QString(Textos::FalhaCriarDiretorio).replace(QStringLiteral("%s"), caminho))
{
}
