#version 300 es
precision mediump float;
// A capsule-shaped crayon stamp: u 0..0.499 and 0.501..1 are the rounded ends, the middle is
// stretched along the mark. "_MainTex" (white unless the content gives a brush) shades it.
uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec2 v_UV;

out vec4 fragColor;

void main() {
    float along = 0.0;
    if (v_UV.x < 0.499) along = (0.499 - v_UV.x) / 0.499;
    else if (v_UV.x > 0.501) along = (v_UV.x - 0.501) / 0.499;
    float across = v_UV.y * 2.0 - 1.0;
    float d = length(vec2(along, across));
    float alpha = 1.0 - smoothstep(0.8, 1.0, d);
    if (alpha <= 0.0) discard;
    vec4 tex = texture(_MainTex, v_UV);
    fragColor = vec4(_Color.rgb * tex.rgb, _Color.a * tex.a * alpha);
}
