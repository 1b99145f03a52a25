// The statements of a reason table (code and name, codes up to 1000 the system's own): the
// search, the name check, the new code above 1000, the update and the delete. The return and
// segregation reason data modules each hold one set over their own table.
#pragma once

#include "frame/data/uQuery.h"

#include <QString>

class TConsultasMotivo
{
public:
    // Needs dmPrincipal: the queries run on its main connection.
    TConsultasMotivo(const QString& pTabela, const QString& pCampoCodigo, const QString& pCampoNome);

    const TConexao& Conexao() const { return qryPesquisar.Conexao(); }

    // Code and name of the rows whose code as text is LIKE pCodigo and whose name is LIKE pNome
    // (letter case ignored), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome);
    // The code of another row whose name is pNome (blanks around and letter case ignored, no
    // wildcards), 0 when there is none.
    int OutroComNome(const QString& pNome, int pCodigo);
    // Holds the table against other writers until the transaction ends.
    void Reservar();
    // Inserts the row with the largest code above 1000 plus one (1001 for the first); returns
    // the code.
    int Inserir(const QString& pNome);
    // Renames the row; returns the rows changed.
    int Alterar(int pCodigo, const QString& pNome);
    // Deletes the row; returns the rows deleted.
    int Excluir(int pCodigo);

private:
    QString FTabela;
    TQuery qryPesquisar;
    TQuery qryOutroComNome;
    TQuery qryInserir;
    TQuery qrySalvar;
    TQuery qryExcluir;
};
