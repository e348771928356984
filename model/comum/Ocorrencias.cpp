#include "model/comum/Ocorrencias.h"
#include "model/comum/NumerosTexto.h"

QStringList& ListaOcorrencias()
{
    static QStringList lista;
    return lista;
}

void RegistraOcorrencia(int codigo, const QString& texto)
{
    ListaOcorrencias().append(CompletaComZeros(codigo, 3) + texto);
}
