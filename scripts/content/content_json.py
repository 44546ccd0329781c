"""The layout of generated content files: short objects and lists on one line, others indented."""
import json


def scalar(v):
    return not isinstance(v, (dict, list))

def dump(v, indent=0):
    pad = "  " * indent
    if isinstance(v, dict):
        if not v: return "{}"
        one = json.dumps(v, ensure_ascii=False)
        if len(one) + len(pad) <= 100 and all(scalar(x) or (isinstance(x, list) and all(map(scalar, x))) for x in v.values()):
            return one.replace('": ', '": ')
        items = [f'{pad}  {json.dumps(k)}: {dump(x, indent + 1)}' for k, x in v.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(v, list):
        if not v: return "[]"
        one = json.dumps(v, ensure_ascii=False)
        if all(map(scalar, v)) and len(one) + len(pad) <= 100: return one
        items = [f'{pad}  {dump(x, indent + 1)}' for x in v]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    return json.dumps(v, ensure_ascii=False)
