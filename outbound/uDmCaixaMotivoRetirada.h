// Data module of the box withdrawal reasons: the search, the name check and the writes of a
// save and a delete.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmCaixaMotivoRetirada;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCaixaMotivoRetirada* dmCaixaMotivoRetirada;

class TdmCaixaMotivoRetirada : public TDataModule<TdmCaixaMotivoRetirada, &dmCaixaMotivoRetirada>
{
public:
    static constexpr char16_t Descricao[] = u"de motivos de retirada de caixa";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCaixaMotivoRetirada();

    // cdCaixaMotivoRetirada, nmCaixaMotivoRetirada of the reasons whose code as text and name
    // match the LIKE patterns, by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);

    // Inside the caller's transaction: holds the table against other saves until it ends.
    void Reservar();
    // Whether a reason other than pCdCaixaMotivoRetirada has that name (letter case ignored).
    bool NomeEmOutro(const QString& pNome, int pCdCaixaMotivoRetirada);
    // A new reason with the largest code plus one; returns the code.
    int Inserir(const QString& pNome);
    // Returns the rows changed (0: no such reason).
    int Alterar(int pCdCaixaMotivoRetirada, const QString& pNome);
    // Returns the rows deleted.
    int Excluir(int pCdCaixaMotivoRetirada);

private:
    TQuery qryPesquisar;
    TQuery qryNomeEmOutro;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
};
