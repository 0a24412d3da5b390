#!/usr/bin/python3
"""Reads an .xls file with xlrd (an independent reader) and prints it as JSON: per sheet its
name, size and cells (row, column, type, value, number format). With --summary only the
sheets' names and sizes and the first and last rows."""
import json
import sys

import xlrd

TYPES = {xlrd.XL_CELL_EMPTY: "empty", xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number",
         xlrd.XL_CELL_DATE: "date", xlrd.XL_CELL_BOOLEAN: "boolean", xlrd.XL_CELL_ERROR: "error",
         xlrd.XL_CELL_BLANK: "blank"}


def main():
    path = sys.argv[1]
    summary = "--summary" in sys.argv
    book = xlrd.open_workbook(path, formatting_info=True)
    out = {"codepage": book.codepage, "sheets": []}
    for sheet in book.sheets():
        s = {"name": sheet.name, "rows": sheet.nrows, "cols": sheet.ncols, "cells": []}
        rows = range(sheet.nrows)
        if summary and sheet.nrows > 2:
            rows = [0, 1, sheet.nrows - 1]
        for r in rows:
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    continue
                xf = book.xf_list[cell.xf_index]
                fmt = book.format_map[xf.format_key].format_str
                bold = book.font_list[xf.font_index].bold
                s["cells"].append([r, c, TYPES[cell.ctype], cell.value, fmt, bool(bold)])
        out["sheets"].append(s)
    json.dump(out, sys.stdout, ensure_ascii=False)


main()
