// Data module of the box types: the lookup of one type, the search, the in-use check of an
// inactivation, and the writes of a save and a delete.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmCaixaTipo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCaixaTipo* dmCaixaTipo;

class TdmCaixaTipo : public TDataModule<TdmCaixaTipo, &dmCaixaTipo>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de caixa";

    // The columns of a type, as the save writes them.
    struct TLinha
    {
        QString Nome;
        int Altura = 0;
        int Largura = 0;
        int Comprimento = 0;
        int Volume = 0;
        int Aproveitamento = 0;
        int Peso = 0;
        int Capacidade = 0;
        int QtLacre = 0;
        double VlUnitario = 0;
        bool Rastrear = false;
        int Status = 0;
    };

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCaixaTipo();

    // Every column of the type of that code with nmCaixaTipoStatus (no row when none).
    TDataPacket PegarTipoCaixa(int pCdCaixaTipo);
    // cdCaixaTipo, nmCaixaTipo, cdCaixaTipoStatus, nmCaixaTipoStatus, qtCaixas of the types
    // whose code, name (without letter case), tracking flag and status code match the LIKE
    // patterns (escape "\"), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pRastrear,
                          const QString& pStatus);
    // Whether an active route has the type as default, a box of the type is not withdrawn,
    // or a volume of the type is in a status other than 9, 10 and 11.
    bool EmUso(int pCdCaixaTipo);

    // The writes of a save and a delete, inside the caller's transaction.
    // A new type with the largest code plus one; returns the code.
    int Inserir(const TLinha& pLinha);
    // Returns the rows changed (0: no such type).
    int Alterar(int pCdCaixaTipo, const TLinha& pLinha);
    // Returns the rows deleted.
    int Excluir(int pCdCaixaTipo);

private:
    QVariantList Valores(const TLinha& pLinha) const;

    TQuery qryPegar;
    TQuery qryPesquisar;
    TQuery qryEmUso;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
};
