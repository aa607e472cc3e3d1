-- The plant's cost calendar (the cost area's tables, read by the closing of
-- orders): which date of an order is its cost day, and the closed cost days
-- of industrial and slaughter production.
CREATE TABLE IF NOT EXISTS valto_cst.base_custo (
    id_base_custo bigint PRIMARY KEY,
    id_unidade bigint REFERENCES valto_fis.empresa,
    id_unidade_abate bigint REFERENCES valto_fis.empresa,
    -- 'P': an order's cost day is its scheduled date; otherwise its ending date.
    criterio_data_op varchar(1),
    data_inicial timestamp(0) without time zone,
    data_final timestamp(0) without time zone
);

CREATE TABLE IF NOT EXISTS valto_cst.industrial (
    id_unidade bigint NOT NULL REFERENCES valto_fis.empresa,
    data timestamp(0) without time zone NOT NULL,
    data_fechamento timestamp(0) without time zone,
    usuario_fechamento varchar(60),
    PRIMARY KEY (id_unidade, data)
);

CREATE TABLE IF NOT EXISTS valto_cst.abate (
    id_unidade bigint NOT NULL REFERENCES valto_fis.empresa,
    data timestamp(0) without time zone NOT NULL,
    data_fechamento timestamp(0) without time zone,
    usuario_fechamento varchar(60),
    PRIMARY KEY (id_unidade, data)
);
