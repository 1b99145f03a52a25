// Data module of the transit equipment: the search (equipment joined to its box type), the
// writes of a save and a delete, and the cut total of a volume's products.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TDmEquiptoTransit;
// The one instance for the whole run (null before it is created and after it is freed).
extern TDmEquiptoTransit* dmEquiptoTransit;

class TDmEquiptoTransit : public TDataModule<TDmEquiptoTransit, &dmEquiptoTransit>
{
public:
    static constexpr char16_t Descricao[] = u"de equipamentos transitáveis";

    // Needs dmPrincipal: the queries run on its main connection.
    TDmEquiptoTransit();

    // CdEquipto, NmEquipto, QtdeCxa and every column of the equipment's box type, of the
    // equipment whose code is pCdEquipto (0: any code) and whose name matches the LIKE pattern
    // pNmEquipto (escape "\"; empty: any name), by code. An equipment whose box type row is
    // missing is not listed.
    TDataPacket Lista(int pCdEquipto, const QString& pNmEquipto);

    // The writes of a save and a delete, inside the caller's transaction.
    // A new equipment keyed by the largest code plus two (1 for the first); returns the code.
    int Inserir(const QString& pNmEquipto, int pQtdeCxa, int pCdCaixaTipo);
    // Returns the rows changed (0: no such equipment).
    int Alterar(int pCdEquipto, const QString& pNmEquipto, int pQtdeCxa, int pCdCaixaTipo);
    // Returns the rows deleted.
    int Excluir(int pCdEquipto);

    // The sum of QtCorte over the volume's products (0 when it has none).
    qint64 TotalCorte(qint64 pCdVolume);

private:
    TQuery qryLista;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
    TQuery qryTotalCorte;
};
