-- The outbound lot reservation and the two processing plans subtract, for each stock row, the
-- reservations of its lot, kind and address with their reason and quantity: the index of the
-- reservations by lot, kind and address carries both, so that the sums read the index alone.
DROP INDEX ixEstoqueReservaLote;
CREATE INDEX ixEstoqueReservaLote ON tbEstoqueReserva (cdLote, cdEstoqueTipo, cdEndereco, cdReservaMotivo, qtReservada);
