// Data module of the system parameters: reading one by name, the whole list, the update
// of one value, the shelf-life cascades and the e-mail recipients.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>
#include <QVariant>

class TdmParametro;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmParametro* dmParametro;

class TdmParametro : public TDataModule<TdmParametro, &dmParametro>
{
public:
    static constexpr char16_t Descricao[] = u"de parâmetros";

    // Needs dmPrincipal: the queries run on its connection.
    TdmParametro();

    // Holds the parameters against other writers until the transaction ends.
    void Reservar();
    // Whether the parameter exists; its value in pValor (a null value as empty text).
    bool PegarParametro(const QString& pNome, QString& pValor);
    // cdParametro, nmParametro, vlParametro and vlAntigo (the same value) of every row,
    // by code; null values as empty texts.
    TDataPacket AtualizarParametros();
    void AtualizarParametro(int pCodigo, const QString& pValor);
    // Sets the minimum shelf life that still holds the old default (or none) to the new one;
    // a null pAntigo changes only the rows that hold none.
    void AtualizarValidadeFornecedor(int pNovo, const QVariant& pAntigo);
    void AtualizarValidadeProdutoEntrada(int pNovo, const QVariant& pAntigo);
    void AtualizarValidadeProdutoSaida(int pNovo, const QVariant& pAntigo);

    TDataPacket ListarDestinatarios();
    void ExcluirDestinatarios();
    void InserirDestinatario(const QString& pEmail);

private:
    TQuery qryPegarParametro;
    TQuery qryAtualizarParametros;
    TQuery qryAtualizarParametro;
    TQuery qryAtualizarValidadeFornecedor;
    TQuery qryAtualizarValidadeProdutoEntrada;
    TQuery qryAtualizarValidadeProdutoSaida;
    TQuery qryListarDestinatarios;
    TQuery qryExcluirDestinatarios;
    TQuery qryInserirDestinatario;
};
