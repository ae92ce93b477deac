"""Prints an XLSX workbook as JSON, as a spreadsheet program reads it: every sheet's name, used
range, merged ranges, column widths, row heights, and per cell its value and type, number
format, font (size, bold, italic, colour), fill colour, borders and alignment."""

import json
import sys

import openpyxl


def colour(c):
    return c.rgb[-6:] if c is not None and isinstance(c.rgb, str) else None


book = openpyxl.load_workbook(sys.argv[1])
out = []
for sheet in book.worksheets:
    cells = {}
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and not cell.has_style:
                continue
            fill = cell.fill
            cells[cell.coordinate] = {
                "value": cell.value,
                "type": cell.data_type,
                "format": cell.number_format,
                "font": {"name": cell.font.name, "size": cell.font.sz, "bold": bool(cell.font.b),
                         "italic": bool(cell.font.i), "colour": colour(cell.font.color)},
                "fill": colour(fill.fgColor) if fill.fill_type == "solid" else None,
                "border": cell.border.left.style,
                "borderColour": colour(cell.border.left.color),
                "align": cell.alignment.horizontal,
                "valign": cell.alignment.vertical,
            }
    out.append({
        "name": sheet.title,
        "dimensions": sheet.dimensions,
        "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
        "widths": {k: v.width for k, v in sheet.column_dimensions.items() if v.width},
        "heights": {str(k): v.height for k, v in sheet.row_dimensions.items() if v.height},
        "cells": cells,
    })
print(json.dumps(out, ensure_ascii=False))
